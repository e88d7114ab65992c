#pragma once
// Everything the reader can set in an exchange object, as text, for comparing two
// objects in one assertion that shows where they differ.

#include <cstdint>
#include <cstring>
#include <string>

#include "common/text_codec.h"
#include "exchange/jg_data.h"

namespace exchange_test {

// Everything the reader can set, as text: two objects describe alike exactly when the
// reader left them alike. Doubles are written by their bits.
class StateText {
 public:
  explicit StateText(const TJGdata& d) {
    Put("moji", d.MojiCode, d.Jikukaku, d.ZumenXsize, d.ZumenYsize, d.Zusun, d.AreaX1, d.AreaY1,
        d.AreaX2, d.AreaY2, d.WidF, d.IPointN);
    Put("file", d.ZumenFile, d.CurFont);
    for (const double s : d.LGrpScale) Put("scale", s);
    for (const TJwwMojisyu& m : d.Mojisyu) Put("style", m.W, m.H, m.D, m.Col);
    for (const int32_t v : d.RGB) Put("rgb", v);
    Put("cur", d.CurLGrp, d.CurLay, d.CurCol, d.CurLtp, d.CurWid, d.CurMjs, d.CurMjsW, d.CurMjsH,
        d.CurMjsD, d.CurMjsC);
    for (const TJwwIndPoint& p : d.IPoints) Put("ip", p.flg, p.x, p.y, p.sta);
    for (size_t i = 0; i < d.LGrpStat.size(); ++i) Put("lg", d.LGrpStat[i], d.LGrpName[i]);
    for (size_t i = 0; i < d.LayStat.size(); ++i) Put("ly", d.LayStat[i], d.LayName[i]);
    for (int32_t i = 0; i < d.EntN; ++i) Put("no", d.EntNo[At(i)].yn, d.EntNo[At(i)].no);
    for (int32_t i = 0; i < d.EntLineN; ++i) Line(d.EntLine[At(i)]);
    Line(d.EntSunLine);
    for (int32_t i = 0; i < d.EntCircN; ++i) {
      const TJwwEntCircle& c = d.EntCirc[At(i)];
      Attr(c.att);
      Put("ci", c.cx, c.cy, c.cr);
    }
    for (int32_t i = 0; i < d.EntArcN; ++i) {
      const TJwwEntArc& a = d.EntArc[At(i)];
      Attr(a.att);
      Put("arc", a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
    }
    for (int32_t i = 0; i < d.EntTextN; ++i) Text(d.EntText[At(i)]);
    for (int32_t i = 0; i < d.EntPntN; ++i) {
      const TJwwEntPnt& p = d.EntPnt[At(i)];
      Attr(p.att);
      Put("pt", p.px, p.py);
    }
    for (int32_t i = 0; i < d.EntMarkN; ++i) {
      const TJwwEntMark& m = d.EntMark[At(i)];
      Attr(m.att);
      Put("mark", m.px, m.py, m.bai, m.ang, m.cod);
    }
    for (int32_t i = 0; i < d.EntDimN; ++i) {
      Attr(d.EntDim[At(i)].att);
      Line(d.EntDim[At(i)].lin);
      Text(d.EntDim[At(i)].txt);
    }
    for (int32_t i = 0; i < d.EntBlkN; ++i) {
      const TJwwEntBlk& b = d.EntBlk[At(i)];
      Attr(b.att);
      Put("bl", b.px, b.py, b.nam);
    }
    for (int32_t i = 0; i < d.EntSld2N; ++i) {
      const TJwwEntSld2& s = d.EntSld2[At(i)];
      Attr(s.att);
      Put("s2", s.Color, s.x1, s.y1, s.x2, s.y2);
    }
    for (int32_t i = 0; i < d.EntSld3N; ++i) {
      const TJwwEntSld3& s = d.EntSld3[At(i)];
      Attr(s.att);
      Put("s3", s.Color, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
    }
    for (int32_t i = 0; i < d.EntSld4N; ++i) {
      const TJwwEntSld4& s = d.EntSld4[At(i)];
      Attr(s.att);
      Put("s4", s.Color, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4);
    }
    for (const auto* round : {&d.EntSldC, &d.EntSldE}) {
      const int32_t n = round == &d.EntSldC ? d.EntSldCN : d.EntSldEN;
      for (int32_t i = 0; i < n; ++i) {
        const TJwwEntSldC& s = (*round)[At(i)];
        Attr(s.att);
        Put("sc", s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.fl);
      }
    }
    for (const auto* round : {&d.EntSldO, &d.EntSldG}) {
      const int32_t n = round == &d.EntSldO ? d.EntSldON : d.EntSldGN;
      for (int32_t i = 0; i < n; ++i) {
        const TJwwEntSldD& s = (*round)[At(i)];
        Attr(s.att);
        Put("so", s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri);
      }
    }
  }

  const std::string& text() const { return text_; }

 private:
  static size_t At(int32_t i) { return static_cast<size_t>(i); }

  void One(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    text_ += std::to_string(bits);
  }
  void One(int32_t v) { text_ += std::to_string(v); }
  void One(bool v) { text_ += v ? "T" : "F"; }
  void One(const std::u16string& v) { text_ += "\"" + Utf16ToUtf8(v) + "\""; }

  template <typename... Values>
  void Put(const char* what, const Values&... values) {
    text_ += what;
    ((text_ += ' ', One(values)), ...);
    text_ += '\n';
  }
  void Attr(const TJwwEntAttr& a) { Put("at", a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr); }
  void Line(const TJwwEntLine& l) {
    Attr(l.att);
    Put("line", l.CrvNo, l.x1, l.y1, l.x2, l.y2);
  }
  void Text(const TJwwEntText& t) {
    Attr(t.att);
    Put("text", t.no, t.cc, t.cn, t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2, t.fo, t.st);
  }

  std::string text_;
};

}  // namespace exchange_test

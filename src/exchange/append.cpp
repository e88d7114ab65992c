// Entity appending: setters of the working attributes that appended entities receive,
// and adders that put one entity each into the entity lists and the file-order index,
// the same lists the reader fills, so S_EntAll / S_EntAllp write them with the rest.
// Degenerate input adds nothing.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/float_error.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_helpers.h"
#include "exchange/jg_data.h"

namespace {

// Tolerance of the degeneracy tests, compared against extended-precision differences.
constexpr long double kEps = 1e-10L;

bool Coincide(double xa, double ya, double xb, double yb) {
  return fabsl(static_cast<long double>(xa) - xb) < kEps &&
         fabsl(static_cast<long double>(ya) - yb) < kEps;
}

bool NotAboveEps(double value) { return value <= kEps; }
bool NegligibleMagnitude(double value) { return fabsl(value) <= kEps; }
bool ZeroDirection(double dx, double dy) {
  return NegligibleMagnitude(dx) && NegligibleMagnitude(dy);
}
bool IsBlank(std::u16string_view text) { return StripSpaces(text).empty(); }

bool IsTextStyleNumber(int32_t style) { return style >= 1 && style <= 10; }

// The length of a dimension line as its default text, rounded half up to a multiple of
// 1e-10 so that the noise of the distance computation does not show.
std::u16string LengthText(double x1, double y1, double x2, double y2) {
  const long double length = PointDistance(x1, y1, x2, y2);
  return FloatToText(StoreDouble(truncl(length / kEps + 0.5L) * kEps));
}

// The working text settings that an appended text receives.
struct WorkingTextStyle {
  int32_t base_point;  // w_Mbs
  int32_t style;       // w_Mjs: 1..10 a numbered style, otherwise the free style below
  double width;
  double height;
  double spacing;
  int32_t colour;
  std::u16string_view font;
};

// Fills a text record's fields after its attributes: a numbered style gives its size
// and colour, the free style the working values.
void FillText(TJwwEntText& text, const WorkingTextStyle& working,
              const std::array<TJwwMojisyu, 11>& styles, int32_t no, double x1, double y1,
              double x2, double y2, std::u16string_view st) {
  text.no = no;
  text.cc = working.base_point;
  text.cn = working.style;
  if (IsTextStyleNumber(working.style)) {
    const TJwwMojisyu& style = styles[static_cast<size_t>(working.style)];
    text.mw = style.W;
    text.mh = style.H;
    text.md = style.D;
    text.att.Col = style.Col;
  } else {
    text.mw = working.width;
    text.mh = working.height;
    text.md = working.spacing;
    text.att.Col = working.colour;
  }
  text.x1 = x1;
  text.y1 = y1;
  text.x2 = x2;
  text.y2 = y2;
  text.fo = std::u16string(working.font);
  text.st = std::u16string(st);
}

// The second form of every adder: the explicit attributes replace the working ones on
// the record that the plain form added, if it added one. The attributes are copied
// first because `at` may be a record of the list that the plain form reallocates.
template <typename Record, typename AddPlain>
void AddWithAttributes(std::vector<Record>& list, const int32_t& count, const TJwwEntAttr& at,
                       AddPlain add_plain) {
  const TJwwEntAttr attributes = at;
  const int32_t before = count;
  add_plain();
  if (count > before) list[static_cast<size_t>(count) - 1].att = attributes;
}

}  // namespace

// ---- Setters ----------------------------------------------------------------------
// The working attributes double as the writer's record of what it last wrote. A setter
// therefore also sets the attribute's first-use flag: the writer's next command of that
// attribute is written whatever its value, so the host never misses a change because
// a setter made the record disagree with what was actually written.

void TJGdata::A_LGrp(int32_t lgrp) {
  w_LGrp = lgrp;
  w_FlgLGrp = true;
}

void TJGdata::A_Lay(int32_t lay) {
  w_Lay = lay;
  w_FlgLay = true;
}

void TJGdata::A_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = GetColorItems(col);
  w_Col = col;
  w_FlgCol = true;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = GetLtypeItems(ltp);
  w_Ltp = ltp;
  w_FlgLtp = true;
}

void TJGdata::A_Wid(int32_t wid) {
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  w_Wid = wid;
  w_FlgWid = true;
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = GetColorItems(col);
  if (mjs < 0 || mjs > 10) {
    mjs = CurMjs;
    if (mjs == 0) {
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
      col = CurMjsC;
    }
  }
  w_Mjs = mjs;
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  w_FlgMjs = true;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int32_t mbs) {
  w_Mbs = mbs < 0 || mbs > 8 ? 0 : mbs;
  w_FlgMbs = true;
}

void TJGdata::A_Font(std::u16string_view fnt) {
  w_Font = fnt.empty() || fnt == u"<>" ? CurFont : std::u16string(fnt);
  w_FlgFont = true;
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = GetColorItems(col);
  w_PtCol = col;
  w_FlgPCol = true;
  aCol = GetColorDisp(col);
}

// The solid colour is an RGB value, so it is its own display colour.
void TJGdata::A_SCol(int32_t col) {
  if (col < 0 || col > 0xFFFFFF) col = 0;
  w_SlCol = col;
  w_FlgSCol = true;
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  const auto component = [](int32_t v) { return v < 0 || v > 255 ? 0 : v; };
  w_SlCol = component(r) + 256 * component(g) + 65536 * component(b);
  w_FlgSCol = true;
  aSCol = w_SlCol;
}

// Keeps the five entity flags; flag 8 only without flag 16, as the host's "z" lines
// allow one of the two.
void TJGdata::A_Attr(int32_t att) {
  int32_t bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  w_Attr = bits;
}

// ---- Adders -----------------------------------------------------------------------

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  SetEntNo(kKindLine, EntLineN);
  TJwwEntLine& line = AppendGrowing(EntLine, EntLineN);
  line = TJwwEntLine{};
  SetEntAttr(line.att);
  line.x1 = ax1;
  line.y1 = ay1;
  line.x2 = ax2;
  line.y2 = ay2;
}

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddWithAttributes(EntLine, EntLineN, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(double ax, double ay) {
  SetEntNo(kKindPoint, EntPntN);
  TJwwEntPnt& point = AppendGrowing(EntPnt, EntPntN);
  point = TJwwEntPnt{};
  SetEntAttr(point.att);
  point.att.Col = w_PtCol;
  point.px = ax;
  point.py = ay;
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  AddWithAttributes(EntPnt, EntPntN, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
  if (acod < -7 || acod > 11) acod = -3;
  if (NegligibleMagnitude(abai)) abai = 1;
  SetEntNo(kKindMark, EntMarkN);
  TJwwEntMark& mark = AppendGrowing(EntMark, EntMarkN);
  mark = TJwwEntMark{};
  SetEntAttr(mark.att);
  mark.att.Col = w_PtCol;
  mark.px = ax;
  mark.py = ay;
  mark.bai = abai;
  mark.ang = aang;
  mark.cod = acod;
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int32_t acod) {
  AddWithAttributes(EntMark, EntMarkN, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (NotAboveEps(ar)) return;
  SetEntNo(kKindCircle, EntCircN);
  TJwwEntCircle& circle = AppendGrowing(EntCirc, EntCircN);
  circle = TJwwEntCircle{};
  SetEntAttr(circle.att);
  circle.cx = ax;
  circle.cy = ay;
  circle.cr = ar;
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  AddWithAttributes(EntCirc, EntCircN, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (NotAboveEps(ar)) return;
  if (NegligibleMagnitude(ah)) ah = 1;
  SetEntNo(kKindArc, EntArcN);
  TJwwEntArc& arc = AppendGrowing(EntArc, EntArcN);
  arc = TJwwEntArc{};
  SetEntAttr(arc.att);
  arc.cx = ax;
  arc.cy = ay;
  arc.cr = ar;
  arc.sa = asa;
  arc.ea = aea;
  arc.he = ah;
  arc.ka = aka;
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AddWithAttributes(EntArc, EntArcN, at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  if (ZeroDirection(ax2, ay2) || IsBlank(am)) return;
  if (ano < 0 || ano > 9) ano = 0;
  SetEntNo(kKindText, EntTextN);
  TJwwEntText& text = AppendGrowing(EntText, EntTextN);
  text = TJwwEntText{};
  SetEntAttr(text.att);
  FillText(text, WorkingTextStyle{w_Mbs, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Font}, Mojisyu,
           ano, ax1, ay1, ax2, ay2, am);
}

// The text takes the colour of `at`, even when it uses a numbered style.
void TJGdata::A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2,
                     double ay2, std::u16string_view am) {
  AddWithAttributes(EntText, EntTextN, at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2) || ZeroDirection(tx2, ty2)) return;
  const std::u16string text = IsBlank(m) ? LengthText(lx1, ly1, lx2, ly2) : std::u16string(m);
  SetEntNo(kKindDim, EntDimN);
  TJwwEntDim& dim = AppendGrowing(EntDim, EntDimN);
  dim = TJwwEntDim{};
  SetEntAttr(dim.att);
  SetEntAttr(dim.lin.att);
  dim.lin.CrvNo = 0;
  dim.lin.x1 = lx1;
  dim.lin.y1 = ly1;
  dim.lin.x2 = lx2;
  dim.lin.y2 = ly2;
  SetEntAttr(dim.txt.att);
  FillText(dim.txt, WorkingTextStyle{w_Mbs, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Font}, Mojisyu,
           2, tx1, ty1, tx2, ty2, text);
}

// The attributes go to the dimension, its line and its text; a text in a numbered
// style keeps that style's colour, as the reader gives it.
void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, std::u16string_view m) {
  const TJwwEntAttr attributes = at;
  const int32_t before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN == before) return;
  TJwwEntDim& dim = EntDim[static_cast<size_t>(EntDimN) - 1];
  dim.att = attributes;
  dim.lin.att = attributes;
  dim.txt.att = attributes;
  if (IsTextStyleNumber(dim.txt.cn)) {
    dim.txt.att.Col = Mojisyu[static_cast<size_t>(dim.txt.cn)].Col;
  }
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (Coincide(ax1, ay1, ax2, ay2)) return;
  SetEntNo(kKindSolid2, EntSld2N);
  TJwwEntSld2& solid = AppendGrowing(EntSld2, EntSld2N);
  solid = TJwwEntSld2{};
  SetEntAttr(solid.att);
  solid.Color = w_SlCol;
  solid.x1 = ax1;
  solid.y1 = ay1;
  solid.x2 = ax2;
  solid.y2 = ay2;
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddWithAttributes(EntSld2, EntSld2N, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax2, ay2, ax3, ay3) ||
      Coincide(ax3, ay3, ax1, ay1)) {
    return;
  }
  SetEntNo(kKindSolid3, EntSld3N);
  TJwwEntSld3& solid = AppendGrowing(EntSld3, EntSld3N);
  solid = TJwwEntSld3{};
  SetEntAttr(solid.att);
  solid.Color = w_SlCol;
  solid.x1 = ax1;
  solid.y1 = ay1;
  solid.x2 = ax2;
  solid.y2 = ay2;
  solid.x3 = ax3;
  solid.y3 = ay3;
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  AddWithAttributes(EntSld3, EntSld3N, at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// A quadrilateral with two coincident corners becomes the triangle of its remaining
// corners, or nothing when a diagonal has collapsed.
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  if (Coincide(ax2, ay2, ax1, ay1)) {
    A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
  } else if (Coincide(ax3, ay3, ax1, ay1)) {
    return;
  } else if (Coincide(ax4, ay4, ax1, ay1)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  } else if (Coincide(ax3, ay3, ax2, ay2)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
  } else if (Coincide(ax4, ay4, ax2, ay2)) {
    return;
  } else if (Coincide(ax4, ay4, ax3, ay3)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  } else {
    SetEntNo(kKindSolid4, EntSld4N);
    TJwwEntSld4& solid = AppendGrowing(EntSld4, EntSld4N);
    solid = TJwwEntSld4{};
    SetEntAttr(solid.att);
    solid.Color = w_SlCol;
    solid.x1 = ax1;
    solid.y1 = ay1;
    solid.x2 = ax2;
    solid.y2 = ay2;
    solid.x3 = ax3;
    solid.y3 = ay3;
    solid.x4 = ax4;
    solid.y4 = ay4;
  }
}

// The explicit attributes go to whatever solid was added, the triangle of a reduced
// quadrilateral included.
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  const TJwwEntAttr attributes = at;
  const int32_t triangles_before = EntSld3N;
  const int32_t quadrilaterals_before = EntSld4N;
  A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
  if (EntSld4N > quadrilaterals_before) {
    EntSld4[static_cast<size_t>(EntSld4N) - 1].att = attributes;
  } else if (EntSld3N > triangles_before) {
    EntSld3[static_cast<size_t>(EntSld3N) - 1].att = attributes;
  }
}

namespace {

bool RoundSolidAccepted(double r, double h) { return !NotAboveEps(r) && !NegligibleMagnitude(h); }

bool RingSolidAccepted(double r, double h, double ri) {
  return RoundSolidAccepted(r, h) && !NotAboveEps(ri) && ri < static_cast<long double>(r) - kEps;
}

template <typename Record>
void FillRoundSolid(Record& solid, int32_t colour, double ax, double ay, double ar, double ah,
                    double aka, double asa, double ada) {
  solid.Color = colour;
  solid.cx = ax;
  solid.cy = ay;
  solid.cr = ar;
  solid.he = ah;
  solid.ka = aka;
  solid.sa = asa;
  solid.da = ada;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  if (!RoundSolidAccepted(ar, ah)) return;
  if (acod != 0 && acod != 5 && acod != 100 && acod != -1) return;
  SetEntNo(kKindSolidC, EntSldCN);
  TJwwEntSldC& solid = AppendGrowing(EntSldC, EntSldCN);
  solid = TJwwEntSldC{};
  SetEntAttr(solid.att);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.fl = acod;
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
  AddWithAttributes(EntSldC, EntSldCN, at, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  if (!RoundSolidAccepted(ar, ah)) return;
  if (acod != 0 && acod != 100) return;
  SetEntNo(kKindSolidE, EntSldEN);
  TJwwEntSldC& solid = AppendGrowing(EntSldE, EntSldEN);
  solid = TJwwEntSldC{};
  SetEntAttr(solid.att);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.fl = acod;
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
  AddWithAttributes(EntSldE, EntSldEN, at, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!RingSolidAccepted(ar, ah, ari)) return;
  SetEntNo(kKindSolidO, EntSldON);
  TJwwEntSldD& solid = AppendGrowing(EntSldO, EntSldON);
  solid = TJwwEntSldD{};
  SetEntAttr(solid.att);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.ri = ari;
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttributes(EntSldO, EntSldON, at, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!RingSolidAccepted(ar, ah, ari)) return;
  SetEntNo(kKindSolidG, EntSldGN);
  TJwwEntSldD& solid = AppendGrowing(EntSldG, EntSldGN);
  solid = TJwwEntSldD{};
  SetEntAttr(solid.att);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.ri = ari;
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttributes(EntSldG, EntSldGN, at, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

#include "benchmark_commands.h"

void EmitBenchmarkCommands(const TJGdata& source, TJGdata& out) {
  out.S_Init();
  for (int32_t p = 0; p < source.EntN; ++p) {
    const TJwwEntNo entry = source.EntNo[static_cast<size_t>(p)];
    const auto i = static_cast<size_t>(entry.no);
    const auto restate = [&](const TJwwEntAttr& at) {
      out.S_LGrp(at.LGrp);
      out.S_Lay(at.Lay);
      out.S_Col(at.Col, 0);
      out.S_Ltp(at.Ltp, 0);
      out.S_Attr(at.Attr);
    };
    switch (entry.yn) {
      case kKindLine: {
        const TJwwEntLine& l = source.EntLine[i];
        restate(l.att);
        out.S_Line(l.x1, l.y1, l.x2, l.y2);
        break;
      }
      case kKindCircle: {
        const TJwwEntCircle& c = source.EntCirc[i];
        restate(c.att);
        out.S_Circle(c.cx, c.cy, c.cr);
        break;
      }
      case kKindArc: {
        const TJwwEntArc& a = source.EntArc[i];
        restate(a.att);
        out.S_Arc(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
        break;
      }
      case kKindText: {
        const TJwwEntText& t = source.EntText[i];
        out.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
        out.S_Font(t.fo);
        out.S_Text(t.no, t.x1, t.y1, t.x2, t.y2, t.st);
        break;
      }
      case kKindPoint: {
        const TJwwEntPnt& pt = source.EntPnt[i];
        out.S_PCol(pt.att.Col, 0);
        out.S_Ten(pt.px, pt.py);
        break;
      }
      case kKindMark: {
        const TJwwEntMark& m = source.EntMark[i];
        out.S_Mark(m.px, m.py, m.bai, m.ang, m.cod);
        break;
      }
      case kKindDim: {
        const TJwwEntDim& d = source.EntDim[i];
        restate(d.att);
        out.S_Dim(d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2,
                  d.txt.st);
        break;
      }
      case kKindSolid4: {
        const TJwwEntSld4& s = source.EntSld4[i];
        out.S_SCol(s.Color);
        out.S_Solid4(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4);
        break;
      }
      case kKindSolidC: {
        const TJwwEntSldC& s = source.EntSldC[i];
        out.S_SolidC(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.fl);
        break;
      }
      default:
        break;
    }
  }
}

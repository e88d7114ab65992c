// Entity commands: one line per entity (three for a dimension), degenerate input
// rejected by writing nothing; and the polyline buffer.

#include <cmath>

#include "common/float_error.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_helpers.h"
#include "exchange/command_text.h"
#include "exchange/jg_data.h"

namespace {

// Tolerance of every test here, compared against differences in extended precision.
constexpr long double kEps = 1e-10L;

bool Negligible(long double value) { return fabsl(value) < kEps; }
bool AboveEps(long double value) { return value > kEps; }
bool AbsAboveEps(long double value) { return fabsl(value) > kEps; }

bool Coincide(double xa, double ya, double xb, double yb) {
  return Negligible(static_cast<long double>(xa) - xb) &&
         Negligible(static_cast<long double>(ya) - yb);
}

bool IsBlank(std::u16string_view text) { return StripSpaces(text).empty(); }

std::u16string_view TextKeyword(int32_t no) {
  static constexpr std::u16string_view kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                      u"cp", u"ct", u"ck", u"cz", u"c2"};
  return no >= 1 && no <= 9 ? kKeywords[no] : kKeywords[0];
}

// keyword x1 y1 x2 y2 "text
std::u16string TextLine(std::u16string_view keyword, double x1, double y1, double x2, double y2,
                        std::u16string_view text) {
  std::u16string line = CommandWithNumbers(keyword, {x1, y1, x2, y2});
  line += u" \"";
  line += WithoutControlCharacters(text);
  return line;
}

// The length of the dimension line as its default value text, rounded half up to a
// multiple of 1e-10.
std::u16string LengthText(double x1, double y1, double x2, double y2) {
  const long double length = PointDistance(x1, y1, x2, y2);
  return FloatToText(StoreDouble(truncl(length / 1e-10L + 0.5L) * 1e-10L));
}

bool RoundSolidAccepted(double r, double h) { return AboveEps(r) && AbsAboveEps(h); }

bool RingSolidAccepted(double r, double h, double ri) {
  return AboveEps(r) && AboveEps(ri) && ri < static_cast<long double>(r) - kEps && AbsAboveEps(h);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(CommandWithNumbers(u"", {x1, y1, x2, y2}));
}

void TJGdata::S_Ten(double x, double y) { SendMem(CommandWithNumbers(u"pt", {x, y})); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
  if (cod < -7 || cod > 11) cod = -3;
  if (!AbsAboveEps(bai)) bai = 1;
  std::u16string line = CommandWithNumbers(u"pt", {x, y, bai, ang});
  line += u' ';
  line += IntToText(cod);
  SendMem(std::move(line));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (AboveEps(r)) SendMem(CommandWithNumbers(u"ci", {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (RoundSolidAccepted(r, h)) SendMem(CommandWithNumbers(u"ci", {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if (!AbsAboveEps(x2) && !AbsAboveEps(y2)) return;
  if (IsBlank(m)) return;
  SendMem(TextLine(TextKeyword(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2)) return;
  if (!AbsAboveEps(tx2) && !AbsAboveEps(ty2)) return;
  const std::u16string text = IsBlank(m) ? LengthText(lx1, ly1, lx2, ly2) : std::u16string(m);
  SendMem(u"msg");
  SendMem(CommandWithNumbers(u"", {lx1, ly1, lx2, ly2}));
  SendMem(TextLine(u"cs", tx1, ty1, tx2, ty2, text));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (!Coincide(x1, y1, x2, y2)) SendMem(CommandWithNumbers(u"sl", {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x1, y1, x3, y3)) return;
  SendMem(CommandWithNumbers(u"sl", {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  if (Coincide(x1, y1, x2, y2)) {
    S_Solid3(x1, y1, x3, y3, x4, y4);
  } else if (Coincide(x1, y1, x3, y3)) {
    return;
  } else if (Coincide(x1, y1, x4, y4)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else if (Coincide(x2, y2, x3, y3)) {
    S_Solid3(x1, y1, x2, y2, x4, y4);
  } else if (Coincide(x2, y2, x4, y4)) {
    return;
  } else if (Coincide(x3, y3, x4, y4)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else {
    SendMem(CommandWithNumbers(u"sl", {x1, y1, x2, y2, x3, y3, x4, y4}));
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundSolidAccepted(r, h)) return;
  if (cod != 0 && cod != 5 && cod != 100 && cod != -1) return;
  std::u16string line = CommandWithNumbers(u"sc", {x, y, r, h, ka, sa, da});
  line += u' ';
  line += IntToText(cod);
  SendMem(std::move(line));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundSolidAccepted(r, h)) return;
  if (cod != 0 && cod != 100) return;
  std::u16string line = CommandWithNumbers(u"se", {x, y, r, h, ka, sa, da});
  line += u' ';
  line += IntToText(cod);
  SendMem(std::move(line));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingSolidAccepted(r, h, ri)) SendMem(CommandWithNumbers(u"so", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (RingSolidAccepted(r, h, ri)) SendMem(CommandWithNumbers(u"sg", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  ++t_PLineN;
  if (t_PLine.size() < static_cast<size_t>(t_PLineN)) t_PLine.resize(static_cast<size_t>(t_PLineN));
  t_PLine[static_cast<size_t>(t_PLineN) - 1] = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLine() {
  if (t_PLineN <= 0) return;
  const auto count = static_cast<size_t>(t_PLineN);
  if (count == 1) {
    S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
    return;
  }
  S_PLineStart();
  for (size_t i = 0; i < count; ++i)
    S_Line(t_PLine[i].x1, t_PLine[i].y1, t_PLine[i].x2, t_PLine[i].y2);
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  t_PLine.clear();
}

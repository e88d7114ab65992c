// Attribute commands: each line is written only when it changes the host's state (the
// value differs from the one last written, or the attribute's first-use flag is set).

#include "common/number_text.h"
#include "exchange/command_text.h"
#include "exchange/entity_rules.h"
#include "r803/exchange/jg_data.h"

namespace r803 {

namespace {

// Upper-case hexadecimal without leading zeros; a negative value as the eight digits
// of its 32-bit two's complement.
std::u16string HexText(int32_t value) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  uint32_t rest = static_cast<uint32_t>(value);
  std::u16string reversed;
  do {
    reversed += kDigits[rest % 16];
    rest /= 16;
  } while (rest != 0);
  return std::u16string(reversed.rbegin(), reversed.rend());
}

// Writes when forced or changed; then remembers the value and clears the flag.
template <typename Value>
bool ShouldWrite(bool& first_use, Value& last_written, const Value& value) {
  if (!first_use && value == last_written) return false;
  first_use = false;
  last_written = value;
  return true;
}

}  // namespace

void TJGdata::S_LGrp(int32_t lgrp) {
  CheckWriteState();
  if (!ShouldWrite(w_FlgLGrp, w_LGrp, lgrp)) return;
  SendMem(u"lg" + HexText(lgrp));
  w_FlgLay = true;  // the host expects the layer again after a layer group
}

void TJGdata::S_Lay(int32_t lay) {
  CheckWriteState();
  if (ShouldWrite(w_FlgLay, w_Lay, lay)) SendMem(u"ly" + HexText(lay));
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
  CheckWriteState();
  if (mode == 1) col = GetColorItems(col);
  if (!ShouldWrite(w_FlgCol, w_Col, col)) return;
  SendMem(u"lc" + IntToText(col));
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  CheckWriteState();
  if (mode == 1) ltp = GetLtypeItems(ltp);
  if (ShouldWrite(w_FlgLtp, w_Ltp, ltp)) SendMem(u"lt" + IntToText(ltp));
}

void TJGdata::S_Wid(int32_t wid) {
  CheckWriteState();
  if (!WidF) return;  // widths only go to a host that reported them
  wid = entity_rules::WidthOrCurrent(wid, CurWid);
  if (ShouldWrite(w_FlgWid, w_Wid, wid)) SendMem(u"lw" + IntToText(wid));
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  CheckWriteState();
  if (mode == 1) col = GetColorItems(col);
  const entity_rules::TextStyle style = entity_rules::TextStyleOrCurrent(
      {mjs, mw, mh, md, col}, {CurMjs, CurMjsW, CurMjsH, CurMjsD, CurMjsC});
  mjs = style.style;
  mw = style.width;
  mh = style.height;
  md = style.spacing;
  col = style.colour;
  const bool free_style_changed =
      mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !free_style_changed) return;
  if (mjs != 0) {
    SendMem(u"cn" + IntToText(mjs));
  } else {
    std::u16string line = u"cn0";
    AppendNumber(line, mw);
    AppendNumber(line, mh);
    AppendNumber(line, md);
    line += u' ';
    line += IntToText(col);
    SendMem(std::move(line));
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs) {
  CheckWriteState();
  mbs = entity_rules::BasePointOrZero(mbs);
  if (ShouldWrite(w_FlgMbs, w_Mbs, mbs)) SendMem(u"cc" + IntToText(mbs));
}

void TJGdata::S_Font(std::u16string_view fnt) {
  CheckWriteState();
  const std::u16string font = entity_rules::FontOrCurrent(WithoutControlCharacters(fnt), CurFont);
  if (ShouldWrite(w_FlgFont, w_Font, font)) SendMem(u"cn\"$" + font);
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  CheckWriteState();
  if (mode == 1) col = GetColorItems(col);
  if (ShouldWrite(w_FlgPCol, w_PtCol, col)) SendMem(u"pn" + IntToText(col));
}

void TJGdata::S_SCol(int32_t col) {
  CheckWriteState();
  col = entity_rules::SolidColourOrZero(col);
  // The solid colour travels on a line-colour line: it is sent again whenever the line
  // colour last written is not 10.
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  SendMem(u"lc10 " + IntToText(col));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

// Writes the same "lc10" line as S_SCol and so follows the same rule: the line also
// sets the host's line colour, which the output state has to know.
void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
  S_SCol(entity_rules::SolidColourFromComponents(r, g, b));
}

void TJGdata::S_Comment(std::u16string_view s) { SendMem(u"h#" + WithoutControlCharacters(s)); }

void TJGdata::S_Area() {
  std::u16string line = u"hn";
  for (const double value : {AreaX1, AreaY1, AreaX2, AreaY2}) AppendNumber(line, value);
  SendMem(std::move(line));
}

void TJGdata::S_Attr(int32_t att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  if (at4 && !at5) SendMem(u"z4");
  if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

}  // namespace r803

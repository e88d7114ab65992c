// Re-emission of loaded entities: each entity goes back to the host as its attribute
// lines followed by its entity command, with the caller able to override layer group,
// layer, colour, line type, width and text settings. S_EntAll writes the entities in
// file order; S_EntAllp also rebuilds the host's polylines as framed groups.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "common/file_helpers.h"
#include "exchange/jg_data.h"

namespace {

// The caller's override arguments of S_EntAll / S_EntAllp, by role.
struct Overrides {
  int32_t layer_group;
  int32_t layer;
  int32_t colour;
  int32_t line_type;
  int32_t width;
  int32_t text_colour;
  int32_t base_point;
  int32_t solid_rgb;
};

// The Escape key is polled once per this many index entries: reading the key state is
// a system call, too slow for every entity of a large file.
constexpr int32_t kEscapePollInterval = 100;

// The colour number that selects the solid colour (an RGB value on the same line).
constexpr int32_t kSolidColourNumber = 10;

// Layer group and layer overrides apply only when they name a real group or layer.
int32_t GroupOrLayer(int32_t argument, int32_t own) {
  return argument >= 0 && argument <= 15 ? argument : own;
}

// The other overrides use -1 for "keep the entity's own value".
int32_t OverrideOr(int32_t argument, int32_t own) { return argument == -1 ? own : argument; }

// The record at index i of a kind's array, or nullptr when i is not a stored record:
// the index may come from a caller or from an edited index, so it is never trusted.
template <typename Record>
const Record* RecordAt(const std::vector<Record>& array, int32_t count, int64_t i) {
  if (i < 0 || i >= count || static_cast<uint64_t>(i) >= array.size()) return nullptr;
  return &array[static_cast<size_t>(i)];
}

void WriteLayer(TJGdata& d, const TJwwEntAttr& att, int32_t a1, int32_t a2) {
  d.S_LGrp(GroupOrLayer(a1, att.LGrp));
  d.S_Lay(GroupOrLayer(a2, att.Lay));
}

// Layer group, layer, line colour, line type and width of a line-like entity.
void WriteLineAttributes(TJGdata& d, const TJwwEntAttr& att, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a4, int32_t a5) {
  WriteLayer(d, att, a1, a2);
  d.S_Col(OverrideOr(a3, att.Col), 0);
  d.S_Ltp(OverrideOr(a4, att.Ltp), 0);
  d.S_Wid(OverrideOr(a5, att.Wid));
}

// Layer group, layer, point colour and width of a point or point marker.
void WritePointAttributes(TJGdata& d, const TJwwEntAttr& att, int32_t a1, int32_t a2, int32_t a3,
                          int32_t a5) {
  WriteLayer(d, att, a1, a2);
  d.S_PCol(OverrideOr(a3, att.Col), 0);
  d.S_Wid(OverrideOr(a5, att.Wid));
}

// A solid's colour: its own colour number, or its own RGB value when that number is the
// solid colour; an override colour, or the override RGB value when the override is the
// solid colour.
void WriteSolidColour(TJGdata& d, const TJwwEntAttr& att, int32_t own_rgb, int32_t colour,
                      int32_t rgb) {
  if (colour == -1) {
    if (att.Col == kSolidColourNumber) {
      d.S_SCol(own_rgb);
    } else {
      d.S_Col(att.Col, 0);
    }
  } else if (colour == kSolidColourNumber) {
    d.S_SCol(rgb);
  } else {
    d.S_Col(colour, 0);
  }
}

// Text style, base point and font of a text. An overriding text colour turns the text
// into a free-style text of its own size, since a numbered style fixes its colour.
void WriteTextSettings(TJGdata& d, const TJwwEntText& text, int32_t text_colour,
                       int32_t base_point) {
  if (text_colour == -1) {
    d.S_Mjs(text.cn, text.mw, text.mh, text.md, text.att.Col, 0);
  } else {
    d.S_Mjs(0, text.mw, text.mh, text.md, text_colour, 0);
  }
  d.S_Mbs(OverrideOr(base_point, text.cc));
  d.S_Font(text.fo);
}

// Writes one index entry that is not a polyline line, with the operation of its kind.
// Block insertions and unknown kinds write nothing.
void WriteEntry(TJGdata& d, const TJwwEntNo& entry, const Overrides& o) {
  const int32_t i = entry.no;
  switch (entry.yn) {
    case kKindLine:
      d.S_EntLine(i, o.layer_group, o.layer, o.colour, o.line_type, o.width);
      break;
    case kKindCircle:
      d.S_EntCircle(i, o.layer_group, o.layer, o.colour, o.line_type, o.width);
      break;
    case kKindArc:
      d.S_EntArc(i, o.layer_group, o.layer, o.colour, o.line_type, o.width);
      break;
    case kKindText:
      d.S_EntText(i, o.layer_group, o.layer, o.text_colour, o.base_point);
      break;
    case kKindPoint:
      d.S_EntTen(i, o.layer_group, o.layer, o.colour, o.width);
      break;
    case kKindMark:
      d.S_EntMark(i, o.layer_group, o.layer, o.colour, o.width);
      break;
    case kKindDim:
      d.S_EntDim(i, o.layer_group, o.layer, o.colour, o.line_type, o.width, o.text_colour,
                 o.base_point);
      break;
    case kKindSolid2:
      d.S_EntSolid2(i, o.layer_group, o.layer, o.colour, o.solid_rgb, o.width);
      break;
    case kKindSolid3:
      d.S_EntSolid3(i, o.layer_group, o.layer, o.colour, o.solid_rgb);
      break;
    case kKindSolid4:
      d.S_EntSolid4(i, o.layer_group, o.layer, o.colour, o.solid_rgb);
      break;
    case kKindSolidC:
      d.S_EntSolidC(i, o.layer_group, o.layer, o.colour, o.solid_rgb);
      break;
    case kKindSolidE:
      d.S_EntSolidD(i, o.layer_group, o.layer, o.colour, o.solid_rgb, o.width);
      break;
    case kKindSolidO:
      d.S_EntSolidO(i, o.layer_group, o.layer, o.colour, o.solid_rgb);
      break;
    case kKindSolidG:
      d.S_EntSolidG(i, o.layer_group, o.layer, o.colour, o.solid_rgb);
      break;
    default:
      break;  // block insertions (the host keeps them) and unknown kinds
  }
}

bool EscapePollDue(int32_t position) { return position % kEscapePollInterval == 0; }

// Room in the command buffer for the lines a run is about to write, so that the buffer
// is not copied again and again as it grows. Most entities take one line, with an
// attribute line now and then; texts and dimensions take a few. Only a hint: capacity
// that is never used is never touched, and a low guess costs speed, not correctness.
void ReserveCommandLines(CommandLines& lines, int32_t line_count, int32_t entity_count) {
  constexpr int64_t kBlock = 1000;
  const int64_t wanted = int64_t{line_count} + 2 * int64_t{entity_count} + kBlock;
  const int64_t rounded = (wanted + kBlock - 1) / kBlock * kBlock;
  if (rounded <= static_cast<int64_t>(lines.capacity())) return;
  try {
    lines.reserve(static_cast<size_t>(rounded));
  } catch (const std::exception&) {
    // Not enough room at once: the buffer grows block by block as it always can.
  }
}

// Entity flag lines ("z1" to "z5") qualify the entity command that follows them. When
// that command rejects its entity and writes nothing, the flag lines written for it
// from position `from` on are taken back: left in the buffer they would attach to the
// next entity that the host reads.
void DropUnusedFlags(TJGdata& d, int32_t from) {
  const auto is_flag = [](std::u16string_view line) {
    return line.size() == 2 && line[0] == u'z' && line[1] >= u'1' && line[1] <= u'5';
  };
  int32_t end = d.t_MemN;
  while (end > from && is_flag(d.t_Mem[static_cast<size_t>(end) - 1])) --end;
  if (end == from) d.t_MemN = from;
}

// A line of a host polyline, remembered by the first pass of S_EntAllp.
struct CurveLine {
  int32_t curve;     // CrvNo
  int32_t position;  // position in EntNo
  int32_t index;     // index in EntLine
};

}  // namespace

// ---- Single entities --------------------------------------------------------------

void TJGdata::S_EntLine(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntLine* line = RecordAt(EntLine, EntLineN, i);
  if (line == nullptr) return;
  WriteLineAttributes(*this, line->att, a1, a2, a3, a4, a5);
  const int32_t flags_at = t_MemN;
  S_Attr(line->att.Attr);
  S_Line(line->x1, line->y1, line->x2, line->y2);
  DropUnusedFlags(*this, flags_at);
}

// The polyline-framing form: opens a "pl" group at the first line of a new curve number
// and closes it with "#" unless entry j + 1 is the next line of the same curve.
void TJGdata::S_EntLine(int32_t i, int32_t j, int32_t& cn, int32_t a1, int32_t a2, int32_t a3,
                        int32_t a4, int32_t a5) {
  const TJwwEntLine* line = RecordAt(EntLine, EntLineN, i);
  if (line == nullptr) return;
  WriteLineAttributes(*this, line->att, a1, a2, a3, a4, a5);
  if (line->CrvNo > 0 && line->CrvNo != cn) {
    S_PLineStart();
    cn = line->CrvNo;
  }
  const int32_t flags_at = t_MemN;
  S_Attr(line->att.Attr);
  S_Line(line->x1, line->y1, line->x2, line->y2);
  DropUnusedFlags(*this, flags_at);

  const int64_t next = static_cast<int64_t>(j) + 1;
  const TJwwEntNo* next_entry = RecordAt(EntNo, EntN, next);
  const TJwwEntLine* next_line = next_entry != nullptr && next_entry->yn == kKindLine
                                     ? RecordAt(EntLine, EntLineN, next_entry->no)
                                     : nullptr;
  const bool continues = cn > 0 && next_line != nullptr && next_line->CrvNo == cn;
  if (!continues) {
    if (cn > 0) S_PLineEnd();
    cn = 0;
  }
}

void TJGdata::S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntCircle* circle = RecordAt(EntCirc, EntCircN, i);
  if (circle == nullptr) return;
  WriteLineAttributes(*this, circle->att, a1, a2, a3, a4, a5);
  const int32_t flags_at = t_MemN;
  S_Attr(circle->att.Attr);
  S_Circle(circle->cx, circle->cy, circle->cr);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntArc* arc = RecordAt(EntArc, EntArcN, i);
  if (arc == nullptr) return;
  WriteLineAttributes(*this, arc->att, a1, a2, a3, a4, a5);
  const int32_t flags_at = t_MemN;
  S_Attr(arc->att.Attr);
  S_Arc(arc->cx, arc->cy, arc->cr, arc->sa, arc->ea, arc->he, arc->ka);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntText(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntText* text = RecordAt(EntText, EntTextN, i);
  if (text == nullptr) return;
  WriteLayer(*this, text->att, a1, a2);
  WriteTextSettings(*this, *text, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(text->att.Attr);
  S_Text(text->no, text->x1, text->y1, text->x2, text->y2, text->st);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntTen(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntPnt* point = RecordAt(EntPnt, EntPntN, i);
  if (point == nullptr) return;
  WritePointAttributes(*this, point->att, a1, a2, a3, a5);
  const int32_t flags_at = t_MemN;
  S_Attr(point->att.Attr);
  S_Ten(point->px, point->py);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntMark(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntMark* mark = RecordAt(EntMark, EntMarkN, i);
  if (mark == nullptr) return;
  WritePointAttributes(*this, mark->att, a1, a2, a3, a5);
  const int32_t flags_at = t_MemN;
  S_Attr(mark->att.Attr);
  S_Mark(mark->px, mark->py, mark->bai, mark->ang, mark->cod);
  DropUnusedFlags(*this, flags_at);
}

// A dimension takes its layer from its own attributes, its line attributes from its
// dimension line and its text settings from its text.
void TJGdata::S_EntDim(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7) {
  const TJwwEntDim* dim = RecordAt(EntDim, EntDimN, i);
  if (dim == nullptr) return;
  WriteLayer(*this, dim->att, a1, a2);
  S_Col(OverrideOr(a3, dim->lin.att.Col), 0);
  S_Ltp(OverrideOr(a4, dim->lin.att.Ltp), 0);
  S_Wid(OverrideOr(a5, dim->lin.att.Wid));
  WriteTextSettings(*this, dim->txt, a6, a7);
  // The flags go before "msg", where the reader hands them to the dimension line, so
  // a dimension read from the host may carry them there rather than in its own
  // attributes: both are written, and flags are kept whichever way they came in.
  const int32_t flags_at = t_MemN;
  S_Attr(dim->att.Attr | dim->lin.att.Attr);
  S_Dim(dim->lin.x1, dim->lin.y1, dim->lin.x2, dim->lin.y2, dim->txt.x1, dim->txt.y1, dim->txt.x2,
        dim->txt.y2, dim->txt.st);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolid2(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntSld2* solid = RecordAt(EntSld2, EntSld2N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  S_Wid(OverrideOr(a5, solid->att.Wid));
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_Solid2(solid->x1, solid->y1, solid->x2, solid->y2);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolid3(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntSld3* solid = RecordAt(EntSld3, EntSld3N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_Solid3(solid->x1, solid->y1, solid->x2, solid->y2, solid->x3, solid->y3);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolid4(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntSld4* solid = RecordAt(EntSld4, EntSld4N, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_Solid4(solid->x1, solid->y1, solid->x2, solid->y2, solid->x3, solid->y3, solid->x4, solid->y4);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolidC(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntSldC* solid = RecordAt(EntSldC, EntSldCN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_SolidC(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->fl);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolidD(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntSldC* solid = RecordAt(EntSldE, EntSldEN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  S_Wid(OverrideOr(a5, solid->att.Wid));
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_SolidD(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->fl);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolidO(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntSldD* solid = RecordAt(EntSldO, EntSldON, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_SolidO(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->ri);
  DropUnusedFlags(*this, flags_at);
}

void TJGdata::S_EntSolidG(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  const TJwwEntSldD* solid = RecordAt(EntSldG, EntSldGN, i);
  if (solid == nullptr) return;
  WriteLayer(*this, solid->att, a1, a2);
  WriteSolidColour(*this, solid->att, solid->Color, a3, a4);
  const int32_t flags_at = t_MemN;
  S_Attr(solid->att.Attr);
  S_SolidG(solid->cx, solid->cy, solid->cr, solid->he, solid->ka, solid->sa, solid->da, solid->ri);
  DropUnusedFlags(*this, flags_at);
}

// ---- Everything ---------------------------------------------------------------------

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) {
  const Overrides overrides{a1, a2, a3, a4, a5, a6, a7, a8};
  ReserveCommandLines(t_Mem, t_MemN, EntN);
  if (Zusun) SendMem(u"bz");
  for (int32_t p = 0; p < EntN; ++p) {
    if (EscapePollDue(p) && EscapePressed()) {
      StopJwwGaibu();
      break;
    }
    const TJwwEntNo* entry = RecordAt(EntNo, EntN, p);
    if (entry != nullptr) WriteEntry(*this, *entry, overrides);
  }
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Free lines and all other entities go out in index order; the lines of each host
// polyline are held back and written afterwards as one "pl" ... "#" group per curve
// number, in increasing curve number and, within a curve, in index order. The held-back
// lines are sorted once, so the second pass is linear in their number instead of
// scanning the whole index once per curve number.
void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8) {
  const Overrides overrides{a1, a2, a3, a4, a5, a6, a7, a8};
  ReserveCommandLines(t_Mem, t_MemN, EntN);
  if (Zusun) SendMem(u"bz");
  int32_t cn = 0;
  bool stopped = false;
  std::vector<CurveLine> curve_lines;

  for (int32_t p = 0; p < EntN; ++p) {
    if (EscapePollDue(p) && EscapePressed()) {
      stopped = true;
      break;
    }
    const TJwwEntNo* entry = RecordAt(EntNo, EntN, p);
    if (entry == nullptr) continue;
    if (entry->yn != kKindLine) {
      WriteEntry(*this, *entry, overrides);
      continue;
    }
    const TJwwEntLine* line = RecordAt(EntLine, EntLineN, entry->no);
    if (line == nullptr) continue;
    if (line->CrvNo > 0) {
      curve_lines.push_back(CurveLine{line->CrvNo, p, entry->no});
    } else {
      S_EntLine(entry->no, p, cn, a1, a2, a3, a4, a5);
    }
  }

  if (!stopped && !curve_lines.empty()) {
    const auto by_curve_then_position = [](const CurveLine& a, const CurveLine& b) {
      return a.curve != b.curve ? a.curve < b.curve : a.position < b.position;
    };
    // Lines read from the host's file arrive already in curve order.
    if (!std::is_sorted(curve_lines.begin(), curve_lines.end(), by_curve_then_position)) {
      std::sort(curve_lines.begin(), curve_lines.end(), by_curve_then_position);
    }
    // Past the end of the index: the framing form closes the group.
    const int32_t no_next = EntN < INT32_MAX ? EntN + 1 : INT32_MAX;
    for (size_t k = 0; k < curve_lines.size(); ++k) {
      const CurveLine& line = curve_lines[k];
      const bool first_of_curve = k == 0 || curve_lines[k - 1].curve != line.curve;
      if (first_of_curve) {
        if (EscapePressed()) {
          stopped = true;
          break;
        }
        cn = 0;
      }
      const bool last_of_curve =
          k + 1 == curve_lines.size() || curve_lines[k + 1].curve != line.curve;
      const int32_t j = last_of_curve ? no_next : curve_lines[k + 1].position - 1;
      S_EntLine(line.index, j, cn, a1, a2, a3, a4, a5);
    }
  }

  if (stopped) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Discards every line written so far. The discarded lines never reach the host, so the
// output state no longer describes what the host will have seen: every first-use flag
// is set again, and the next command of each attribute is written whatever its value.
void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  CommandLines().swap(t_Mem);
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
}

// Reader of the host's exchange file: decoding by byte-order mark, splitting into
// lines, tokenising each line and storing what it describes in TJGdata.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/ansi_decode_table.h"
#include "common/bit_ops.h"
#include "common/decimal_scan.h"
#include "common/file_helpers.h"
#include "common/line_grammar.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "common/utf8_decode.h"
#include "exchange/byte_classes.h"
#include "exchange/code_units.h"
#include "exchange/entity_kinds.h"
#include "exchange/entity_rules.h"
#include "exchange/keywords.h"
#include "exchange/record_estimate.h"
#include "r803/common/float_error.h"
#include "r803/common/text_codec.h"
#include "r803/exchange/jg_data.h"
#include "r803/platform/platform.h"

namespace r803 {

namespace {

// The file is read and decoded in pieces of about this many bytes, each ending at a
// line break, so its bytes are never all held at once, let alone beside their UTF-16
// text.
constexpr size_t kReadPieceBytes = size_t{1} << 20;

constexpr size_t kMaxFields = 400;

// One hexadecimal digit 0..15; any other character (or none) gives 0.
int32_t HexDigitOrZero(std::u16string_view text, size_t index) {
  const int digit = index < text.size() ? HexDigitValue(text[index]) : -1;
  return digit < 0 ? 0 : digit;
}

std::u16string_view TailFrom(std::u16string_view text, size_t index) {
  return index >= text.size() ? std::u16string_view() : text.substr(index);
}

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// Hands on the bytes of a file as they are read in pieces that end just after a line
// break, so every line lies whole in one piece; a CR LF pair is never split. In the
// single-byte encodings the whole lines are handed on where they lie, and only a line
// cut off by the end of the bytes read is collected (with what completes it); UTF-16
// is collected and cut. A line longer than a piece is collected until it ends.
class LinePieces {
 public:
  explicit LinePieces(TextEncoding encoding) : encoding_(encoding) {}

  // False when emit asked to stop.
  template <typename Emit>
  bool Add(std::string_view bytes, Emit&& emit) {
    if (CodeUnits(bytes, encoding_).unit_bytes() != 1) return Collect(bytes, emit);
    if (!pending_.empty()) {
      // The line cut off last time ends at the first LF; without one, the bytes are
      // collected and cut as a whole (a CR alone may still break a line).
      const void* lf = std::memchr(bytes.data(), line_grammar::kLf, bytes.size());
      if (lf == nullptr) return Collect(bytes, emit);
      const auto head = static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
      pending_.append(bytes.substr(0, head));
      bytes.remove_prefix(head);
      const bool go_on = emit(std::string_view(pending_));
      pending_.clear();
      searched_units_ = 0;
      if (!go_on) return false;
    }
    const size_t cut = CutPoint(bytes, 0);
    if (cut > 0 && !emit(bytes.substr(0, cut))) return false;
    pending_.assign(bytes.substr(cut));
    return true;
  }

  // Hands on what is left after the last line break (an odd byte of UTF-16 included).
  template <typename Emit>
  bool Finish(Emit&& emit) {
    return pending_.empty() || emit(std::string_view(pending_));
  }

 private:
  // Adds the bytes to those collected and hands on the collected lines.
  template <typename Emit>
  bool Collect(std::string_view bytes, Emit&& emit) {
    pending_.append(bytes);
    const size_t cut = CutPoint(pending_, searched_units_);
    if (cut == 0) {
      // Everything but a final CR is known to hold no break.
      const size_t units = CodeUnits(pending_, encoding_).size();
      searched_units_ = units > 0 ? units - 1 : 0;
      return true;
    }
    const bool go_on = emit(std::string_view(pending_).substr(0, cut));
    pending_.erase(0, cut);
    searched_units_ = 0;
    return go_on;
  }

  static constexpr uint32_t kLfUnit = static_cast<uint8_t>(line_grammar::kLf);
  static constexpr uint32_t kCrUnit = static_cast<uint8_t>(line_grammar::kCr);

  // The byte just after the last LF of the text, or else after its last CR that is not
  // the final unit (its LF may still come); 0 when there is none. Units before floor
  // are known to hold no break.
  size_t CutPoint(std::string_view text, size_t floor) const {
    const CodeUnits units(text, encoding_);
    const size_t size = units.size();
    for (size_t pos = size; pos > floor; --pos) {
      if (units[pos - 1] == kLfUnit) return pos * units.unit_bytes();
    }
    for (size_t pos = size - (size > 0 ? 1 : 0); pos > floor; --pos) {
      if (units[pos - 1] == kCrUnit) return pos * units.unit_bytes();
    }
    return 0;
  }

  TextEncoding encoding_;
  std::string pending_;
  size_t searched_units_ = 0;
};

size_t ByteOrderMarkSize(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
      return 2;
    case TextEncoding::Ansi:
      break;
  }
  return 0;
}

// The stretch of bytes from start up to and including the next LF (or to the end).
std::string_view StretchFrom(std::string_view bytes, size_t start) {
  const void* lf = std::memchr(bytes.data() + start, line_grammar::kLf, bytes.size() - start);
  const size_t end =
      lf ? static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) + 1 : bytes.size();
  return bytes.substr(start, end - start);
}

// A source of a host file's bytes: hands them on in pieces, only the last of them
// shorter than kReadPieceBytes, to consume, which returns false to stop. False when
// the bytes cannot be had.
using ByteSource = std::function<bool(const std::function<bool(std::string_view)>& consume)>;

// Reads the bytes in pieces that each end at a line break (see LinePieces), without
// the byte-order mark, which sets the encoding before the first piece is handed on.
// consume returns false to stop. False when the bytes cannot be read.
bool ForEachLinePiece(const ByteSource& source, TextEncoding& encoding,
                      const std::function<bool(std::string_view)>& consume) {
  std::optional<LinePieces> pieces;
  bool stopped = false;
  const bool read = source([&](std::string_view bytes) {
    if (!pieces) {
      // Only the last piece is shorter than a full one, so a mark is never split.
      encoding = DecodeByByteOrderMark(bytes.substr(0, 3)).encoding;
      bytes.remove_prefix(std::min(bytes.size(), ByteOrderMarkSize(encoding)));
      pieces.emplace(encoding);
    }
    stopped = !pieces->Add(bytes, consume);
    return !stopped;
  });
  if (!read) return false;
  if (!pieces) {
    encoding = TextEncoding::Ansi;  // an empty file
    return true;
  }
  if (!stopped) pieces->Finish(consume);
  return true;
}

// Whether a line that starts with the character is read by no keyword row, whatever
// follows: the first characters of numbers.
constexpr bool StartsNumber(char c) {
  return decimal_scan::IsDigit(c) || c == '-' || c == '+' || c == '.';
}
constexpr bool NoKeywordStartsANumber() {
  for (int c = 0; c < 128; ++c) {
    if (StartsNumber(static_cast<char>(c)) &&
        keywords::RowsStartingWith(static_cast<uint32_t>(c)) != 0)
      return false;
  }
  return true;
}
static_assert(NoKeywordStartsANumber());

struct Point {
  double x, y;
};

bool CornersCoincideWhenRead(Point a, Point b) {
  return entity_rules::CornersCoincideWhenRead(a.x, a.y, b.x, b.y);
}

}  // namespace

// Tokenises one line into reused buffers and applies it to the exchange object. The
// fields are stored one after another in one character buffer, as UTF-16 whatever
// the line was given in.
class ExchangeLineReader {
 public:
  explicit ExchangeLineReader(TJGdata& d) : d_(&d) {}

  // A line without its line break.
  void Read(std::u16string_view line) {
    bytes_ = nullptr;
    Tokenise(line.data(), line.data() + line.size());
    if (count_ > 0) Dispatch();
  }

  // The bytes of lines from 0x80 up are read by the ANSI code page's table from now on,
  // or as UTF-8 when it is null.
  void DecodeHighBytesBy(const AnsiDecodeTable* table) { ansi_table_ = table; }

  // Reads the line that starts at first and ends before the next CR, LF or NUL (or at
  // last), given as bytes: of UTF-8, or of the ANSI code page when its table is set
  // (ASCII, in any encoding, is a case of either), and returns where it ended.
  const char* ReadBytes(const char* first, const char* last) {
    bytes_end_ = last;
    if (const char* const segment_end = ReadLineSegmentBytes(first, last)) return segment_end;
    const char* end = SplitPlain(first, last);
    if (end == nullptr) {
      bytes_ = nullptr;
      end = LineEnd(first, last);
      Tokenise(first, end);
    }
    if (count_ > 0) Dispatch();
    return end;
  }

 private:
  // The first byte from p on in the class, or last: looked at sixteen at a time by
  // kInBlock, the classifier of that class.
  template <line_grammar::ByteClass kClass, uint32_t (*kInBlock)(const char*)>
  static const char* FirstOfClass(const char* p, const char* const last) {
    for (; last - p >= static_cast<ptrdiff_t>(byte_classes::kBlockBytes);
         p += byte_classes::kBlockBytes) {
      if (const uint32_t found = kInBlock(p)) return p + CountrZero(found);
    }
    while (p != last && !line_grammar::Is(static_cast<uint8_t>(*p), kClass)) ++p;
    return p;
  }

  // Where the field that starts at p ends: at its first field break, or at last.
  static const char* FieldEnd(const char* p, const char* const last) {
    return FirstOfClass<line_grammar::kFieldBreak, byte_classes::FieldBreaks>(p, last);
  }

  // Where the line that starts at p ends: at its first CR, LF or NUL, or at last.
  static const char* LineEnd(const char* p, const char* const last) {
    return FirstOfClass<line_grammar::kLineEnd, byte_classes::LineEnds>(p, last);
  }

  // The line of four plain decimals, a line segment (the most common line), read
  // straight from the bytes: a number first, which no keyword row reads (Dispatch then
  // finds no row), then runs of separators between the four fields, and a line end or
  // last straight after the fourth, as SplitPlain would split it; each number as Num
  // reads a plain decimal. Returns where the line ends, or null, having changed
  // nothing, for any other line.
  const char* ReadLineSegmentBytes(const char* p, const char* const last) {
    if (p == last || !StartsNumber(*p)) return nullptr;
    double values[keywords::kLineSegmentFields];
    for (size_t k = 0; k < keywords::kLineSegmentFields; ++k) {
      const char* const field_end = FieldEnd(p, last);
      if (!decimal_scan::ReadPlainDecimalBytes(p, field_end, bytes_end_, values[k])) return nullptr;
      p = field_end;
      if (k + 1 == keywords::kLineSegmentFields) break;
      if (p == last || !line_grammar::Is(static_cast<uint8_t>(*p), line_grammar::kSeparator))
        return nullptr;
      while (p != last && line_grammar::Is(static_cast<uint8_t>(*p), line_grammar::kSeparator)) ++p;
      // A line end here leaves fewer fields, or an empty last one.
      if (p == last || line_grammar::Is(static_cast<uint8_t>(*p), line_grammar::kFieldBreak))
        return nullptr;
    }
    if (p != last && !line_grammar::Is(static_cast<uint8_t>(*p), line_grammar::kLineEnd))
      return nullptr;
    StoreLineSegment(values[0], values[1], values[2], values[3]);
    return p;
  }

  // Splits a line of ASCII bytes that holds no equals sign and no control character but
  // spaces and tabs (the lines of keywords and numbers) into fields that stay where
  // they are in the bytes, as Tokenise would split it, and returns where the line ends:
  // at last or at the first CR, LF or NUL. A quote after a separator that follows a
  // field (the texts' lines) starts the verbatim tail, the last field, which is
  // decoded into the character buffer (TakeTail) and may hold any bytes. Null for any
  // other line (one with a byte from 0x80 up before the tail), and for one of more than
  // 400 fields. The bytes are classified sixteen at a time.
  const char* SplitPlain(const char* const first, const char* const last) {
    const auto size = static_cast<size_t>(last - first);
    size_t field = 0;     // fields stored
    size_t run = 0;       // where the bytes of the next field start
    bool spaced = false;  // a separator came after the last field stored
    size_t end = size;    // where the line ends
    char padded[byte_classes::kBlockBytes];
    for (size_t base = 0; base < size; base += byte_classes::kBlockBytes) {
      const char* block = first + base;
      if (size - base < byte_classes::kBlockBytes) {
        // The last few bytes, followed by a line end.
        std::memset(padded, line_grammar::kLf, sizeof padded);
        std::memcpy(padded, block, size - base);
        block = padded;
      }
      const uint32_t high = byte_classes::HighBytes(block);
      for (uint32_t breaks = byte_classes::FieldBreaks(block); breaks != 0; breaks &= breaks - 1) {
        const size_t at = base + static_cast<size_t>(CountrZero(breaks));
        if (at > run) {
          starts_[field] = run;
          ends_[field] = std::min(at, size);
          ++field;
          spaced = false;
        }
        const auto c = static_cast<uint8_t>(at < size ? first[at] : line_grammar::kLf);
        if (line_grammar::Is(c, line_grammar::kSeparator)) {
          if (field == kMaxFields) return nullptr;
          run = at + 1;
          spaced = field > 0;
          continue;
        }
        if ((high & ((uint32_t{1} << (at - base)) - 1)) != 0) return nullptr;
        if (c == '"' && at == run && field > 0 && field < kMaxFields) {
          return TakeTail(first, field, at + 1, last);
        }
        if (!line_grammar::Is(c, line_grammar::kLineEnd)) return nullptr;
        end = std::min(at, size);
        return FinishPlain(first, field, spaced, end);
      }
      if (high != 0) return nullptr;
    }
    // A line that fills whole blocks up to last.
    if (run < size) {
      starts_[field] = run;
      ends_[field] = size;
      ++field;
      spaced = false;
    }
    return FinishPlain(first, field, spaced, end);
  }

  // Counts the fields of a line split in place (a separator after the last one adds an
  // empty field) and makes room to widen them.
  const char* FinishPlain(const char* first, size_t field, bool spaced, size_t end) {
    if (spaced) {
      starts_[field] = end;
      ends_[field] = end;
      ++field;
    }
    count_ = field;
    if (chars_.size() < end) chars_.resize(std::max(end, 2 * chars_.size()));
    bytes_ = first;
    widened_from_ = kMaxFields;
    return first + end;
  }

  // Takes the verbatim tail that starts at byte tail_start of a line split in place as
  // its last field, `field`: decoded into the character buffer at the same place (see
  // AppendTail), up to the line's end, which it returns.
  const char* TakeTail(const char* first, size_t field, size_t tail_start, const char* last) {
    const char* const end = LineEnd(first + tail_start, last);
    const auto line_size = static_cast<size_t>(end - first);
    if (chars_.size() < line_size) chars_.resize(std::max(line_size, 2 * chars_.size()));
    starts_[field] = tail_start;
    ends_[field] = AppendTail(first + tail_start, end, chars_.data(), tail_start);
    count_ = field + 1;
    bytes_ = first;
    widened_from_ = field;
    return end;
  }

  // A byte or UTF-16 code unit as the number the line grammar classes.
  template <typename Unit>
  static uint32_t UnitValue(Unit unit) {
    return static_cast<uint32_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
  }

  // Appends the verbatim tail from p to last (the line's end) to out at length, and
  // returns the length after it: every character but the controls, which are dropped.
  template <typename Unit>
  size_t AppendTail(const Unit* p, const Unit* const last, char16_t* out, size_t length) const {
    for (; p != last; ++p) {
      const uint32_t t = UnitValue(*p);
      if (line_grammar::Is(t, line_grammar::kControl)) continue;
      if constexpr (sizeof(Unit) == 1) {
        if (t >= 0x80) {
          p = AppendHighRun(p, last, out, length);
          continue;
        }
      }
      out[length++] = static_cast<char16_t>(t);
    }
    return length;
  }

  // Splits a line, which holds no line end, into at most 400 fields by the line grammar
  // (common/line_grammar.h). No field at all leaves count_ at 0. Units are UTF-16 code
  // units, which are kept as they are, or bytes (see ReadBytes): an ASCII byte widens
  // as it is, a run of characters that start with a byte from 0x80 up is decoded (see
  // AppendHighRun).
  template <typename Unit>
  void Tokenise(const Unit* p, const Unit* const last) {
    const auto size = static_cast<size_t>(last - p);
    if (chars_.size() < size) chars_.resize(std::max(size, 2 * chars_.size()));
    char16_t* const out = chars_.data();
    size_t length = 0;
    size_t field = 0;
    starts_[0] = 0;
    count_ = 0;
    for (; p != last; ++p) {
      const uint32_t c = UnitValue(*p);
      const uint8_t classes = line_grammar::ClassesOf(c);
      if ((classes & line_grammar::kFieldBreak) == 0) {
        if constexpr (sizeof(Unit) == 1) {
          if (c >= 0x80) {
            p = AppendHighRun(p, last, out, length);
            continue;
          }
        }
        out[length++] = static_cast<char16_t>(c);
      } else if (classes & line_grammar::kSeparator) {
        if (length == starts_[field]) continue;
        if (field + 1 == kMaxFields) break;  // fields beyond the 400th are dropped
        ends_[field] = length;
        ++field;
        starts_[field] = length;
      } else if (classes & line_grammar::kTailStart) {
        if (c == u'=') out[length++] = u'=';  // the equals sign is kept, the quote is not
        length = AppendTail(p + 1, last, out, length);
        break;
      }
    }
    ends_[field] = length;
    if (!(field == 0 && length == 0)) count_ = field + 1;
  }

  // Decodes the run of characters that starts at p with a byte from 0x80 up to out at
  // length, and returns its last byte: as UTF-8, or by the code page's table when the
  // bytes are in the ANSI code page. Neither such a character nor any of its bytes is
  // in a class of the line grammar, and the run ends before a byte that starts an ASCII
  // character, so it decodes as it would as part of the whole text. In UTF-8 an ASCII
  // byte is never part of a sequence; in the code page the table is used only when it
  // holds this (InPlaceAnsiTable).
  const char* AppendHighRun(const char* p, const char* const last, char16_t* out,
                            size_t& length) const {
    char16_t* written = out + length;
    const char* end = nullptr;
    if (ansi_table_ != nullptr) {
      end = ansi_table_->DecodeHighRun(p, last, written);
    } else {
      end = p + 1;
      while (end != last && static_cast<uint8_t>(*end) >= 0x80) ++end;
      written = DecodeUtf8(std::string_view(p, static_cast<size_t>(end - p)), written);
    }
    length = static_cast<size_t>(written - out);
    return end - 1;
  }

  // Field k as UTF-16. The fields of a line split in place are widened when asked
  // for, each into its own place in the character buffer (its tail is there already).
  std::u16string_view F(size_t k) {
    if (k >= count_) return {};
    char16_t* const out = chars_.data() + starts_[k];
    const size_t length = ends_[k] - starts_[k];
    if (bytes_ != nullptr && k < widened_from_) {
      const char* const in = bytes_ + starts_[k];
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<char16_t>(in[i]);
    }
    return std::u16string_view(out, length);
  }

  // The first character of the first field, NUL when it is empty; bytes of a line
  // split in place are ASCII, the same character.
  char16_t FirstUnit() const {
    if (count_ == 0 || ends_[0] == starts_[0]) return u'\0';
    return bytes_ != nullptr ? static_cast<char16_t>(static_cast<unsigned char>(bytes_[starts_[0]]))
                             : chars_[starts_[0]];
  }

  // The second character of the first field, NUL when it has none.
  char16_t SecondUnit() const {
    if (count_ == 0 || ends_[0] - starts_[0] < 2) return u'\0';
    return bytes_ != nullptr
               ? static_cast<char16_t>(static_cast<unsigned char>(bytes_[starts_[0] + 1]))
               : chars_[starts_[0] + 1];
  }

  // A number that is not valid text, or lies beyond the double range, reads as 0.
  // Plain decimals of a line split in place are read straight from the bytes.
  double Num(size_t k) {
    double value = 0;
    if (k < count_ && bytes_ != nullptr && k < widened_from_) {
      if (decimal_scan::ReadPlainDecimalBytes(bytes_ + starts_[k], bytes_ + ends_[k], bytes_end_,
                                              value)) {
        return value;
      }
    }
    try {
      return TextToFloatOrZero(F(k));
    } catch (const FloatError&) {
      return 0;
    }
  }
  int32_t Int(size_t k) { return TextToIntOrZero(F(k)); }
  int32_t IntFrom(std::u16string_view text, size_t index) const {
    return TextToIntOrZero(TailFrom(text, index));
  }

  void EndEntity() {
    d_->w_Attr = 0;
    d_->w_IPNo = 0;
    d_->w_CrvFl = false;
    d_->w_DimFl = false;
  }

  void Dispatch();

  // The readers of the keyword lines, by the rows of exchange/keywords.def; each takes
  // the keyword field.
  void ReadAxisAngle(std::u16string_view f0);
  void ReadLayerGroupScales(std::u16string_view f0);
  void ReadPaperSize(std::u16string_view f0);
  void ReadStyleWidths(std::u16string_view f0);
  void ReadStyleHeights(std::u16string_view f0);
  void ReadStyleSpacings(std::u16string_view f0);
  void ReadStyleColours(std::u16string_view f0);
  void ReadPaperUnits(std::u16string_view f0);
  void ReadArea(std::u16string_view f0);
  void ReadColourValues(std::u16string_view f0);
  void ReadLayerGroupName(std::u16string_view f0);
  void ReadLayerName(std::u16string_view f0);
  void ReadLayerGroup(std::u16string_view f0);
  void ReadLayer(std::u16string_view f0);
  void ReadColour(std::u16string_view f0);
  void ReadLineType(std::u16string_view f0);
  void ReadWidth(std::u16string_view f0);
  void ReadFont(std::u16string_view f0);
  void ReadTextStyle(std::u16string_view f0);
  void ReadBasePoint(std::u16string_view f0);
  void ReadEntityFlag(std::u16string_view f0);
  void ReadPointColour(std::u16string_view f0);
  void StartPolyline(std::u16string_view f0);
  void StartDimensionBlock(std::u16string_view f0);
  void EndGroup(std::u16string_view f0);
  void ReadIndicatedPoint(std::u16string_view f0);
  void ReadPointNumberForNextEntity(std::u16string_view f0);
  void ReadCircle(std::u16string_view f0);
  void ReadArc(std::u16string_view f0);
  void ReadText(std::u16string_view f0);
  void ReadPoint(std::u16string_view f0);
  void ReadMark(std::u16string_view f0);
  void ReadBlock(std::u16string_view f0);
  void ReadSolid2(std::u16string_view f0);
  void ReadSolid3(std::u16string_view f0);
  void ReadSolid4(std::u16string_view f0);
  template <int32_t kKind>
  void ReadRoundSolidOf(std::u16string_view f0);
  template <typename Record>
  void ReadRoundSolid(int32_t kind, std::vector<Record>& array, int32_t& count);

  using KeywordHandler = void (ExchangeLineReader::*)(std::u16string_view f0);
  // Row r's reader, for keywords::kRows[r].
  static constexpr KeywordHandler kKeywordHandlers[] = {
#define KEYWORD(word, match, least, most, handler, after, makes) &ExchangeLineReader::handler,
#include "exchange/keywords.def"
  };
  static_assert(std::size(kKeywordHandlers) == keywords::kRowCount);

  void ReadName(std::u16string& name);
  void ReadStyleSizes(double TJwwMojisyu::*size);
  void AddSolid2(double x1, double y1, double x2, double y2);
  void AddSolid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void ReadLineSegment();
  void StoreLineSegment(double x1, double y1, double x2, double y2);

  TJGdata* d_;
  const AnsiDecodeTable* ansi_table_ = nullptr;
  // The bytes of the current line when it was split in place; the fields are then
  // positions in them.
  const char* bytes_ = nullptr;
  const char* bytes_end_ = nullptr;   // the bytes from bytes_ up to here may be read
  size_t widened_from_ = kMaxFields;  // fields from this one on are in chars_ already
  std::u16string chars_;
  std::array<size_t, kMaxFields> starts_{};
  std::array<size_t, kMaxFields> ends_{};
  size_t count_ = 0;  // N
};

void ExchangeLineReader::Dispatch() {
  // A line split in place holds no equals sign before its tail, so it never names the
  // drawing file.
  if (bytes_ == nullptr) {
    const std::u16string_view f0 = F(0);
    if (Contains(f0, u"file=")) {
      d_->ZumenFile = std::u16string(TailFrom(f0, 5));
      return;
    }
  }
  // Only the rows of the keywords that start with the line's first character are tried,
  // so the lines of numbers, the bulk of every file, are neither widened nor compared
  // with any keyword.
  uint64_t rows = keywords::RowsStartingWith(FirstUnit(), SecondUnit());
  if (rows != 0) {
    const std::u16string_view f0 = F(0);
    for (; rows != 0; rows &= rows - 1) {
      const auto r = static_cast<size_t>(CountrZero(rows));
      const keywords::Row& row = keywords::kRows[r];
      if (!keywords::Matches(row, f0, count_)) continue;
      (this->*kKeywordHandlers[r])(f0);
      if (row.after == keywords::kEndsPolyline) d_->w_CrvFl = false;
      if (row.after == keywords::kEndsEntity) EndEntity();
      return;
    }
  }
  if (count_ == keywords::kLineSegmentFields) ReadLineSegment();
}

// ---- Drawing settings ----------------------------------------------------------------

void ExchangeLineReader::ReadAxisAngle(std::u16string_view /*f0*/) { d_->Jikukaku = Num(1); }

void ExchangeLineReader::ReadLayerGroupScales(std::u16string_view /*f0*/) {
  for (size_t k = 0; k < 16; ++k) d_->LGrpScale[k] = Num(k + 1);
}

void ExchangeLineReader::ReadPaperSize(std::u16string_view /*f0*/) {
  d_->ZumenXsize = Num(1);
  d_->ZumenYsize = Num(2);
}

void ExchangeLineReader::ReadStyleWidths(std::u16string_view /*f0*/) {
  ReadStyleSizes(&TJwwMojisyu::W);
}

void ExchangeLineReader::ReadStyleHeights(std::u16string_view /*f0*/) {
  ReadStyleSizes(&TJwwMojisyu::H);
}

void ExchangeLineReader::ReadStyleSpacings(std::u16string_view /*f0*/) {
  ReadStyleSizes(&TJwwMojisyu::D);
}

// One size of each of the ten text styles, from fields 1 to 10.
void ExchangeLineReader::ReadStyleSizes(double TJwwMojisyu::*size) {
  for (size_t k = 1; k <= 10; ++k) d_->Mojisyu[k].*size = Num(k);
}

void ExchangeLineReader::ReadStyleColours(std::u16string_view /*f0*/) {
  for (size_t k = 1; k <= 10; ++k) d_->Mojisyu[k].Col = Int(k);
}

void ExchangeLineReader::ReadPaperUnits(std::u16string_view /*f0*/) { d_->Zusun = true; }

void ExchangeLineReader::ReadArea(std::u16string_view /*f0*/) {
  d_->AreaX1 = Num(1);
  d_->AreaY1 = Num(2);
  d_->AreaX2 = Num(3);
  d_->AreaY2 = Num(4);
}

// RGB holds 356 values; further ones are ignored.
void ExchangeLineReader::ReadColourValues(std::u16string_view /*f0*/) {
  const size_t last = std::min(count_ - 1, d_->RGB.size() - 1);
  for (size_t k = 1; k <= last; ++k) d_->RGB[k] = Int(k);
}

void ExchangeLineReader::ReadLayerGroupName(std::u16string_view /*f0*/) {
  TJGdata& d = *d_;
  if (static_cast<size_t>(d.w_LGrp) < d.LGrpName.size()) {
    ReadName(d.LGrpName[static_cast<size_t>(d.w_LGrp)]);
  }
}

void ExchangeLineReader::ReadLayerName(std::u16string_view /*f0*/) {
  TJGdata& d = *d_;
  const size_t index = static_cast<size_t>(d.w_LGrp) * 16 + static_cast<size_t>(d.w_Lay);
  if (d.w_LGrp >= 0 && d.w_Lay >= 0 && index < d.LayName.size()) ReadName(d.LayName[index]);
}

// A layer group or layer name: the rest of the keyword field, then every further
// field after one space.
void ExchangeLineReader::ReadName(std::u16string& name) {
  name.assign(TailFrom(F(0), 3));
  for (size_t k = 1; k < count_; ++k) {
    name += u' ';
    name += F(k);
  }
}

// ---- Attributes ----------------------------------------------------------------------

void ExchangeLineReader::ReadLayerGroup(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t g = HexDigitOrZero(f0, 2);
  if (d.w_FlgLGrp) {
    d.CurLGrp = g;
    d.w_FlgLGrp = false;
  }
  d.w_LGrp = g;
  if (count_ >= 2 && static_cast<size_t>(g) < d.LGrpStat.size())
    d.LGrpStat[static_cast<size_t>(g)] = Int(1);
}

void ExchangeLineReader::ReadLayer(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t l = HexDigitOrZero(f0, 2);
  if (d.w_FlgLay) {
    d.CurLay = l;
    d.w_FlgLay = false;
  }
  d.w_Lay = l;
  const size_t index = static_cast<size_t>(d.w_LGrp) * 16 + static_cast<size_t>(l);
  if (count_ >= 2 && d.w_LGrp >= 0 && index < d.LayStat.size()) d.LayStat[index] = Int(1);
}

void ExchangeLineReader::ReadColour(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t c = IntFrom(f0, 2);
  if (d.w_FlgCol) {
    d.CurCol = c;
    d.w_FlgCol = false;
  }
  d.w_Col = c;
  if (c == entity_rules::kSolidColourNumber && count_ >= 2) d.w_SlCol = Int(1);
}

void ExchangeLineReader::ReadLineType(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t t = IntFrom(f0, 2);
  if (d.w_FlgLtp) {
    d.CurLtp = t;
    d.w_FlgLtp = false;
  }
  d.w_Ltp = t;
}

void ExchangeLineReader::ReadWidth(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t w = IntFrom(f0, 2);
  if (d.w_FlgWid) {
    d.CurWid = w;
    d.w_FlgWid = false;
  }
  d.w_Wid = w;
  d.WidF = true;
}

void ExchangeLineReader::ReadFont(std::u16string_view f0) {
  TJGdata& d = *d_;
  const std::u16string_view font = TailFrom(f0, 3);
  if (d.CurFont.empty()) d.CurFont = font;
  d.w_Font = font;
}

void ExchangeLineReader::ReadTextStyle(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t s = IntFrom(f0, 2);
  const bool free_style = s == 0 && count_ >= 5;
  if (d.w_FlgMjs) {
    d.CurMjs = s;
    if (free_style) {
      d.CurMjsW = Num(1);
      d.CurMjsH = Num(2);
      d.CurMjsD = Num(3);
      d.CurMjsC = Int(4);
    }
    d.w_FlgMjs = false;
  }
  d.w_Mjs = s;
  if (free_style) {
    d.w_MjsW = Num(1);
    d.w_MjsH = Num(2);
    d.w_MjsD = Num(3);
    d.w_MjsC = Int(4);
  }
}

void ExchangeLineReader::ReadBasePoint(std::u16string_view f0) {
  const char16_t c = f0.size() > 2 ? f0[2] : u'\0';
  d_->w_Mbs = c >= u'0' && c <= u'8' ? c - u'0' : 0;
}

// "z1" to "z5": bit 0 to 4 of the next entity's flags.
void ExchangeLineReader::ReadEntityFlag(std::u16string_view f0) {
  d_->w_Attr |= 1 << (f0[1] - u'1');
}

void ExchangeLineReader::ReadPointColour(std::u16string_view f0) { d_->w_PtCol = IntFrom(f0, 2); }

// ---- Framing, indicated points and point numbers -------------------------------------

void ExchangeLineReader::StartPolyline(std::u16string_view /*f0*/) {
  ++d_->w_CrvNo;
  d_->w_CrvFl = true;
  d_->w_DimFl = false;
}

void ExchangeLineReader::StartDimensionBlock(std::u16string_view /*f0*/) {
  d_->w_DimFl = true;
  d_->w_CrvFl = false;
}

void ExchangeLineReader::EndGroup(std::u16string_view /*f0*/) {
  d_->w_CrvFl = false;
  d_->w_DimFl = false;
}

// "hp<n>[suffix] x y": the suffixes "-", "ln", "ci", "ch" give the codes 1..4; when
// several occur, the last of that list wins.
void ExchangeLineReader::ReadIndicatedPoint(std::u16string_view f0) {
  TJGdata& d = *d_;
  static constexpr std::u16string_view kSuffixes[] = {u"-", u"ln", u"ci", u"ch"};
  std::u16string_view number = TailFrom(f0, 2);
  int32_t code = 0;
  for (int32_t k = 0; k < 4; ++k) {
    const size_t at = f0.find(kSuffixes[k]);
    if (at == std::u16string_view::npos) continue;
    number = at > 2 ? f0.substr(2, at - 2) : std::u16string_view();
    code = k + 1;
  }
  const int32_t n = TextToIntOrZero(number);
  if (n < 1 || n > 99 || static_cast<size_t>(n) >= d.IPoints.size()) return;
  TJwwIndPoint& point = d.IPoints[static_cast<size_t>(n)];
  point.flg = true;
  point.x = Num(1);
  point.y = Num(2);
  point.sta = code;
  ++d.IPointN;
}

// "hhp<n>[ch|ci|ln]": the point number that the next entity carries.
void ExchangeLineReader::ReadPointNumberForNextEntity(std::u16string_view f0) {
  size_t end = f0.find(u"ch");
  if (end == std::u16string_view::npos) end = f0.find(u"ci");
  if (end == std::u16string_view::npos) end = f0.find(u"ln");
  if (end == std::u16string_view::npos) end = f0.size();
  d_->w_IPNo = end > 3 ? TextToIntOrZero(f0.substr(3, end - 3)) : 0;
}

// ---- Entities: each record takes the working attributes in force -----------------------

void ExchangeLineReader::ReadCircle(std::u16string_view /*f0*/) {
  TJwwEntCircle& c = d_->NewEntity(kKindCircle, d_->EntCirc, d_->EntCircN);
  c.cx = Num(1);
  c.cy = Num(2);
  c.cr = Num(3);
}

void ExchangeLineReader::ReadArc(std::u16string_view /*f0*/) {
  TJwwEntArc& a = d_->NewEntity(kKindArc, d_->EntArc, d_->EntArcN);
  a.cx = Num(1);
  a.cy = Num(2);
  a.cr = Num(3);
  a.sa = Num(4);
  a.ea = Num(5);
  a.he = Num(6);
  a.ka = Num(7);
}

// A text, or inside a dimension block a text of the dimension kind: the dimension, with
// the dimension line read before it.
void ExchangeLineReader::ReadText(std::u16string_view f0) {
  TJGdata& d = *d_;
  const int32_t code = TextKindCode(f0);
  if (d.w_DimFl && code == kDimensionTextKind) {
    TJwwEntDim& dim = d.NewEntity(kKindDim, d.EntDim, d.EntDimN);
    dim.lin = d.EntSunLine;
    dim.lin.CrvNo = 0;
    d.SetEntAttr(dim.txt.att);
    d.FillText(dim.txt, kDimensionTextKind, Num(1), Num(2), Num(3), Num(4), F(5));
  } else {
    TJwwEntText& t = d.NewEntity(kKindText, d.EntText, d.EntTextN);
    d.FillText(t, code, Num(1), Num(2), Num(3), Num(4), F(5));
  }
}

void ExchangeLineReader::ReadPoint(std::u16string_view /*f0*/) {
  TJwwEntPnt& p = d_->NewEntity(kKindPoint, d_->EntPnt, d_->EntPntN);
  p.px = Num(1);
  p.py = Num(2);
  p.att.Col = d_->w_PtCol;
}

void ExchangeLineReader::ReadMark(std::u16string_view /*f0*/) {
  TJwwEntMark& m = d_->NewEntity(kKindMark, d_->EntMark, d_->EntMarkN);
  m.px = Num(1);
  m.py = Num(2);
  m.att.Col = d_->w_PtCol;
  m.bai = Num(3);
  m.ang = Num(4);
  m.cod = Int(5);
}

void ExchangeLineReader::ReadBlock(std::u16string_view /*f0*/) {
  TJwwEntBlk& b = d_->NewEntity(kKindBlock, d_->EntBlk, d_->EntBlkN);
  b.px = Num(1);
  b.py = Num(2);
  b.nam = F(3);
}

void ExchangeLineReader::ReadSolid2(std::u16string_view /*f0*/) {
  AddSolid2(Num(1), Num(2), Num(3), Num(4));
}

void ExchangeLineReader::AddSolid2(double x1, double y1, double x2, double y2) {
  TJwwEntSld2& s = d_->NewEntity(kKindSolid2, d_->EntSld2, d_->EntSld2N);
  s.Color = d_->w_SlCol;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
}

void ExchangeLineReader::AddSolid3(double x1, double y1, double x2, double y2, double x3,
                                   double y3) {
  TJwwEntSld3& s = d_->NewEntity(kKindSolid3, d_->EntSld3, d_->EntSld3N);
  s.Color = d_->w_SlCol;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.x3 = x3;
  s.y3 = y3;
}

void ExchangeLineReader::ReadSolid3(std::u16string_view /*f0*/) {
  const Point p1{Num(1), Num(2)}, p2{Num(3), Num(4)}, p3{Num(5), Num(6)};
  if (CornersCoincideWhenRead(p1, p2)) {
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (CornersCoincideWhenRead(p2, p3)) {
    AddSolid2(p1.x, p1.y, p2.x, p2.y);
  } else {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  }
}

void ExchangeLineReader::ReadSolid4(std::u16string_view /*f0*/) {
  const Point p1{Num(1), Num(2)}, p2{Num(3), Num(4)}, p3{Num(5), Num(6)}, p4{Num(7), Num(8)};
  const bool c12 = CornersCoincideWhenRead(p1, p2), c13 = CornersCoincideWhenRead(p1, p3),
             c14 = CornersCoincideWhenRead(p1, p4);
  const bool c23 = CornersCoincideWhenRead(p2, p3), c24 = CornersCoincideWhenRead(p2, p4),
             c34 = CornersCoincideWhenRead(p3, p4);
  if (c12 && c13) {
    AddSolid2(p1.x, p1.y, p4.x, p4.y);
  } else if (c23 && c24) {
    AddSolid2(p1.x, p1.y, p2.x, p2.y);
  } else if (c12 && c34) {
    AddSolid2(p1.x, p1.y, p3.x, p3.y);
  } else if (c14 || c24 || c34) {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  } else if (c13 || c23) {
    AddSolid3(p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
  } else if (c12) {
    AddSolid3(p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
  } else {
    TJwwEntSld4& s = d_->NewEntity(kKindSolid4, d_->EntSld4, d_->EntSld4N);
    s.Color = d_->w_SlCol;
    s.x1 = p1.x;
    s.y1 = p1.y;
    s.x2 = p2.x;
    s.y2 = p2.y;
    s.x3 = p3.x;
    s.y3 = p3.y;
    s.x4 = p4.x;
    s.y4 = p4.y;
  }
}

template <int32_t kKind>
void ExchangeLineReader::ReadRoundSolidOf(std::u16string_view /*f0*/) {
  ReadRoundSolid(kKind, EntityArray<kKind>(*d_), EntityCount<kKind>(*d_));
}

// One reader for the two kinds of each record type.
template <typename Record>
void ExchangeLineReader::ReadRoundSolid(int32_t kind, std::vector<Record>& array, int32_t& count) {
  Record& s = d_->NewEntity(kind, array, count);
  s.Color = d_->w_SlCol;
  s.cx = Num(1);
  s.cy = Num(2);
  s.cr = Num(3);
  s.he = Num(4);
  s.ka = Num(5);
  s.sa = Num(6);
  s.da = Num(7);
  if constexpr (std::is_same_v<Record, TJwwEntSldC>) {
    s.fl = Int(8);
  } else {
    s.ri = Num(8);
  }
}

// Four numbers: a line segment, or the dimension line inside a dimension block. The
// polyline and dimension-block state carry on.
void ExchangeLineReader::ReadLineSegment() { StoreLineSegment(Num(0), Num(1), Num(2), Num(3)); }

void ExchangeLineReader::StoreLineSegment(double x1, double y1, double x2, double y2) {
  TJGdata& d = *d_;
  TJwwEntLine* line = &d.EntSunLine;
  if (d.w_DimFl) {
    d.SetEntAttr(line->att);
    line->CrvNo = 0;
  } else {
    line = &d_->NewEntity(kKindLine, d.EntLine, d.EntLineN);
    line->CrvNo = d.w_CrvFl ? d.w_CrvNo : 0;
  }
  line->x1 = x1;
  line->y1 = y1;
  line->x2 = x2;
  line->y2 = y2;
  d.w_Attr = 0;
  d.w_IPNo = 0;
}

namespace {

// Applies the pieces of a host file (each ending at a line break) to the object, line
// by line. UTF-8 is tokenised straight from the bytes, every line of it: a byte below
// 0x80 is always that ASCII character, and the runs of other bytes (text payloads,
// names) are decoded where they stand. So is a piece in the ANSI code page that the
// code page's table reads (InPlaceAnsiTable). In any other, the stretches of bytes up
// to each LF that hold only ASCII are tokenised so: ASCII is the same character in
// every ANSI code page, and a byte below 0x80 before an LF always starts a character.
// The stretches with other bytes are converted, each as it would be as part of the
// whole text.
class PieceReader {
 public:
  PieceReader(TJGdata& d, TextEncoding encoding) : lines_(d), encoding_(encoding) {}

  // False once a NUL has ended the text.
  bool Read(std::string_view piece) {
    switch (encoding_) {
      case TextEncoding::Utf8:
        // Every line is read from the bytes; the readers decode what is not ASCII.
        others_.clear();
        return ReadBytes(piece);
      case TextEncoding::Ansi:
        if (in_place_table_ == nullptr) {
          FindOtherStretches(piece);
          in_place_table_ = InPlaceAnsiTable(OtherStretchBytes());
        }
        if (in_place_table_ != nullptr) {
          // By the code page's table every line is read from the bytes, as UTF-8 is; the
          // table, once made, reads the later pieces so too.
          lines_.DecodeHighBytesBy(in_place_table_);
          others_.clear();
          return ReadBytes(piece);
        }
        if (!ConvertAnsiStretches()) {
          // The conversion did not keep one LF per stretch: the piece as one text.
          return ReadDecoded(DecodeAnsi(piece));
        }
        return ReadBytes(piece);
      case TextEncoding::Utf16LE:
      case TextEncoding::Utf16BE: {
        std::string marked = encoding_ == TextEncoding::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
        marked.append(piece);
        return ReadDecoded(DecodeByByteOrderMark(marked).text);
      }
    }
    return true;
  }

 private:
  // The lines of the piece in order: those of bytes tokenised from the bytes, which also
  // find their ends, the stretches of the ANSI code page found before with other bytes
  // converted.
  bool ReadBytes(std::string_view piece) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    size_t next_other = 0;
    while (p != end) {
      if (next_other < others_.size() && p == others_[next_other].data()) {
        if (!ReadOtherStretch()) return false;
        p += others_[next_other].size();
        ++next_other;
        continue;
      }
      // A line of bytes; the next stretch with other bytes starts after a line break.
      const char* const limit = next_other < others_.size() ? others_[next_other].data() : end;
      p = lines_.ReadBytes(p, limit);
      if (p == limit) continue;
      if (line_grammar::Is(static_cast<uint8_t>(*p), line_grammar::kTextEnd)) return false;
      p += line_grammar::LineBreakLength(p, limit);
    }
    return true;
  }

  // Finds the stretches (up to and including an LF) that hold a byte of 0x80 or above;
  // the ASCII between them is looked at eight bytes at a time.
  void FindOtherStretches(std::string_view piece) {
    others_.clear();
    const char* const data = piece.data();
    size_t scanned = 0;  // always the start of a stretch
    for (;;) {
      size_t high = scanned;
      for (; high + 8 <= piece.size(); high += 8) {
        uint64_t word = 0;
        std::memcpy(&word, data + high, 8);
        if (word & 0x8080808080808080ULL) break;
      }
      while (high < piece.size() && static_cast<uint8_t>(data[high]) < 0x80) ++high;
      if (high == piece.size()) return;
      size_t start = high;
      while (start > scanned && data[start - 1] != line_grammar::kLf) --start;
      const std::string_view stretch = StretchFrom(piece, start);
      others_.push_back(stretch);
      scanned = start + stretch.size();
    }
  }

  size_t OtherStretchBytes() const {
    size_t bytes = 0;
    for (const std::string_view stretch : others_) bytes += stretch.size();
    return bytes;
  }

  // The code page's table, when it is the one to convert this many bytes of the
  // stretches with other bytes by (AnsiDecodeTable::ForTextOf: it is not made for a few)
  // and the lines can be split in the bytes as those of UTF-8 are: when no character
  // that starts with a byte from 0x80 up, nor any byte of it, is in a class of the line
  // grammar. Null otherwise: the stretches are then converted.
  static const AnsiDecodeTable* InPlaceAnsiTable(size_t other_bytes) {
    const AnsiDecodeTable* const table = AnsiDecodeTable::ForTextOf(other_bytes);
    if (table == nullptr) return nullptr;
    static const bool in_place =
        table->HighCharactersAll([](char16_t unit) { return line_grammar::ClassesOf(unit) == 0; },
                                 [](uint8_t trail) { return line_grammar::ClassesOf(trail) == 0; });
    return in_place ? table : nullptr;
  }

  // Reads a stretch of the ANSI code page from the converted text.
  bool ReadOtherStretch() {
    // The stretch's part of the converted text, up to and including its LF.
    const size_t next = converted_.find(char16_t{line_grammar::kLf}, converted_taken_);
    const size_t stop = next == std::u16string::npos ? converted_.size() : next + 1;
    const std::u16string_view part =
        std::u16string_view(converted_).substr(converted_taken_, stop - converted_taken_);
    converted_taken_ = stop;
    return ReadDecoded(part);
  }

  // Converts the stretches of the piece that are not plain ASCII in one call (each
  // call of the code page's converter has a cost of its own). False when the result
  // does not hold one LF per converted stretch that ends in one.
  bool ConvertAnsiStretches() {
    batch_.clear();
    size_t breaks = 0;
    for (const std::string_view stretch : others_) {
      batch_.append(stretch);
      if (stretch.back() == line_grammar::kLf) ++breaks;
    }
    converted_taken_ = 0;
    converted_ = batch_.empty() ? std::u16string() : DecodeAnsi(batch_);
    return static_cast<size_t>(std::count(converted_.begin(), converted_.end(),
                                          char16_t{line_grammar::kLf})) == breaks;
  }

  // A decoded text, up to its end. False when it ended before its last unit.
  bool ReadDecoded(std::u16string_view text) {
    const std::u16string_view read = line_grammar::UpToTextEnd(text);
    ForEachLineIn(read, [this](std::u16string_view line) { lines_.Read(line); });
    return read.size() == text.size();
  }

  ExchangeLineReader lines_;
  TextEncoding encoding_;
  const AnsiDecodeTable* in_place_table_ = nullptr;  // see InPlaceAnsiTable
  std::vector<std::string_view> others_;             // of the current piece
  std::string batch_;
  std::u16string converted_;
  size_t converted_taken_ = 0;
};

// Hands on the bytes in memory in pieces as a file is read.
ByteSource MemorySource(std::string_view bytes) {
  return [bytes](const std::function<bool(std::string_view)>& consume) {
    for (size_t start = 0; start < bytes.size(); start += kReadPieceBytes) {
      if (!consume(bytes.substr(start, kReadPieceBytes))) break;
    }
    return true;
  };
}

// Reads a host file's bytes into the object. False when they cannot be read.
bool ReadHost(TJGdata& d, const ByteSource& source) {
  // A first pass counts the records, so the entity arrays get their room once; the
  // second reads them.
  TextEncoding encoding = TextEncoding::Ansi;
  RecordEstimator estimator;
  const bool counted = ForEachLinePiece(source, encoding, [&](std::string_view piece) {
    return estimator.Add(CodeUnits(piece, encoding));
  });
  if (!counted) return false;
  d.MojiCode = encoding == TextEncoding::Utf8;
  ReserveForRecords(d, estimator.Result());
  PieceReader reader(d, encoding);
  return ForEachLinePiece(source, encoding,
                          [&reader](std::string_view piece) { return reader.Read(piece); });
}

}  // namespace

void TJGdata::ReadTempLine(std::u16string_view line) { ExchangeLineReader(*this).Read(line); }

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (fn.empty() || !FileExistsSafe(fn)) return false;
  w_ReadPending = true;  // the reader sets the working state, even when it stops early
  return ReadHost(*this, [&fn](const std::function<bool(std::string_view)>& consume) {
    return platform::ReadFileInPieces(fn, kReadPieceBytes, consume);
  });
}

bool TJGdata::OpenTempBytes(std::string_view bytes) {
  MojiCode = false;
  w_ReadPending = true;
  return ReadHost(*this, MemorySource(bytes));
}

}  // namespace r803

#include "exchange/record_estimate.h"

#include <bit>
#include <new>
#include <string_view>
#include <vector>

#include "exchange/byte_classes.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"

namespace {

bool IsSeparator(uint32_t c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(uint32_t c) { return c == '\n' || c == '\r' || c == 0; }
// A word starting so is a number, whatever follows, and counts as a line segment.
bool StartsNumber(uint32_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

}  // namespace

class RecordEstimator::Counter {
 public:
  // Counts a line by its first word: every kind the line could make is counted.
  void Count(std::string_view key, bool whole_key) {
    if (key.empty()) return;
    if (StartsNumber(static_cast<uint8_t>(key[0]))) {
      CountNumberLine();
      return;
    }
    if (!whole_key) return;
    if (const int32_t text_kind = TextKindCode(key); text_kind >= 0) {
      ++by_kind_[kKindText];
      if (text_kind == kDimensionTextKind) ++dimension_texts_;
    } else if (key == "msg") {
      ++dimension_blocks_;
    } else if (key == "ci") {
      ++by_kind_[kKindCircle];
      ++by_kind_[kKindArc];
    } else if (key == "pt") {
      ++by_kind_[kKindPoint];
      ++by_kind_[kKindMark];
    } else if (key == "BL") {
      ++by_kind_[kKindBlock];
    } else if (key == "sl") {
      ++by_kind_[kKindSolid2];
      ++by_kind_[kKindSolid3];
      ++by_kind_[kKindSolid4];
    } else if (key == "sc") {
      ++by_kind_[kKindSolidC];
    } else if (key == "se") {
      ++by_kind_[kKindSolidE];
    } else if (key == "so") {
      ++by_kind_[kKindSolidO];
    } else if (key == "sg") {
      ++by_kind_[kKindSolidG];
    }
  }

  void CountNumberLine() { ++by_kind_[kKindLine]; }

  RecordEstimate Result() const {
    RecordEstimate estimate;
    estimate.by_kind = by_kind_;
    estimate.by_kind[kKindDim] = std::min(dimension_texts_, dimension_blocks_);
    // Every line that can make a record adds at most one index entry; a "ci", "pt" or
    // "sl" line is counted once, not once per kind it could make.
    estimate.total = by_kind_[kKindLine] + by_kind_[kKindCircle] + by_kind_[kKindPoint] +
                     by_kind_[kKindText] + by_kind_[kKindBlock] + by_kind_[kKindSolid2] +
                     by_kind_[kKindSolidC] + by_kind_[kKindSolidE] + by_kind_[kKindSolidO] +
                     by_kind_[kKindSolidG];
    return estimate;
  }

 private:
  std::array<int64_t, 16> by_kind_{};
  int64_t dimension_texts_ = 0;
  int64_t dimension_blocks_ = 0;
};

namespace {

using Counter = RecordEstimator::Counter;

// Counts the line whose first word starts at i by that word: up to a separator, a
// quote, an equals sign or the end of the line, without the control characters in it.
// Leaves i after the word.
template <typename UnitAt>
void ReadFirstWord(Counter& counter, size_t size, UnitAt unit_at, size_t& i) {
  char key[4];
  size_t length = 0;
  bool whole_key = true;
  for (; i < size; ++i) {
    const uint32_t c = unit_at(i);
    if (IsSeparator(c) || IsLineEnd(c) || c == '"' || c == '=') break;
    if (c < 0x20) continue;
    if (length == sizeof key || c >= 0x80) {
      whole_key = false;
      break;
    }
    key[length++] = static_cast<char>(c);
  }
  counter.Count(std::string_view(key, length), whole_key);
}

// Counts the line that starts at i by its first word, after leading separators. Leaves
// i within the line.
template <typename UnitAt>
void CountLine(Counter& counter, size_t size, UnitAt unit_at, size_t& i) {
  while (i < size && IsSeparator(unit_at(i))) ++i;
  if (i < size && StartsNumber(unit_at(i))) {
    // A line of numbers, the bulk of every file: its first word need not be read.
    counter.CountNumberLine();
    return;
  }
  ReadFirstWord(counter, size, unit_at, i);
}

// Counts every line by its first word. False when a NUL ended the text.
template <typename UnitAt, typename SkipToLineEnd>
bool Scan(Counter& counter, size_t size, UnitAt unit_at, SkipToLineEnd skip_to_line_end) {
  size_t i = 0;
  while (i < size) {
    CountLine(counter, size, unit_at, i);
    i = skip_to_line_end(i);
    if (i < size && unit_at(i) == 0) return false;  // a NUL ends the text
    ++i;
  }
  return true;
}

template <typename Record>
void Reserve(std::vector<Record>& array, int32_t count, int64_t more) {
  if (more <= 0) return;
  const int64_t wanted = (static_cast<int64_t>(count) + more + 999) / 1000 * 1000;
  if (wanted <= static_cast<int64_t>(array.capacity())) return;
  array.reserve(static_cast<size_t>(wanted));
  // The room is filled record by record as the file is read.
  platform::PreferLargePages(array.data(), array.capacity() * sizeof(Record));
}

// Counts one line of bytes (without its break) by its first word.
void CountByteLine(Counter& counter, const char* line, size_t size) {
  size_t i = 0;
  CountLine(
      counter, size, [line](size_t k) -> uint32_t { return static_cast<uint8_t>(line[k]); }, i);
}

// The single-byte encodings: the line ends are found sixteen bytes at a time in one
// sweep over the text, and each line is counted as its end comes.
bool ScanBytes(Counter& counter, std::string_view bytes) {
  const char* const data = bytes.data();
  const size_t size = bytes.size();
  size_t line = 0;  // where the current line starts
  const auto line_ends_at = [&](size_t end) {
    CountByteLine(counter, data + line, end - line);
    line = end + 1;
    return data[end] != '\0';  // a NUL ends the text
  };
  size_t base = 0;
  for (; base + byte_classes::kBlockBytes <= size; base += byte_classes::kBlockBytes) {
    for (uint32_t ends = byte_classes::LineEnds(data + base); ends != 0; ends &= ends - 1) {
      if (!line_ends_at(base + static_cast<size_t>(std::countr_zero(ends)))) return false;
    }
  }
  for (; base < size; ++base) {
    if (IsLineEnd(static_cast<uint8_t>(data[base])) && !line_ends_at(base)) return false;
  }
  if (line < size) CountByteLine(counter, data + line, size - line);
  return true;
}

bool ScanUnits(Counter& counter, const CodeUnits& text) {
  if (text.unit_bytes() == 1) return ScanBytes(counter, text.bytes());
  const size_t size = text.size();
  return Scan(
      counter, size, [&text](size_t i) { return text[i]; },
      [&text, size](size_t i) {
        while (i < size && !IsLineEnd(text[i])) ++i;
        return i;
      });
}

}  // namespace

RecordEstimator::RecordEstimator() : counter_(std::make_unique<Counter>()) {}
RecordEstimator::~RecordEstimator() = default;

bool RecordEstimator::Add(const CodeUnits& piece) {
  if (!ended_ && !ScanUnits(*counter_, piece)) ended_ = true;
  return !ended_;
}

RecordEstimate RecordEstimator::Result() const { return counter_->Result(); }

void ReserveForRecords(TJGdata& d, const RecordEstimate& e) {
  try {
    Reserve(d.EntNo, d.EntN, e.total);
    Reserve(d.EntLine, d.EntLineN, e.by_kind[kKindLine]);
    Reserve(d.EntCirc, d.EntCircN, e.by_kind[kKindCircle]);
    Reserve(d.EntArc, d.EntArcN, e.by_kind[kKindArc]);
    Reserve(d.EntText, d.EntTextN, e.by_kind[kKindText]);
    Reserve(d.EntPnt, d.EntPntN, e.by_kind[kKindPoint]);
    Reserve(d.EntMark, d.EntMarkN, e.by_kind[kKindMark]);
    Reserve(d.EntDim, d.EntDimN, e.by_kind[kKindDim]);
    Reserve(d.EntBlk, d.EntBlkN, e.by_kind[kKindBlock]);
    Reserve(d.EntSld2, d.EntSld2N, e.by_kind[kKindSolid2]);
    Reserve(d.EntSld3, d.EntSld3N, e.by_kind[kKindSolid3]);
    Reserve(d.EntSld4, d.EntSld4N, e.by_kind[kKindSolid4]);
    Reserve(d.EntSldC, d.EntSldCN, e.by_kind[kKindSolidC]);
    Reserve(d.EntSldE, d.EntSldEN, e.by_kind[kKindSolidE]);
    Reserve(d.EntSldO, d.EntSldON, e.by_kind[kKindSolidO]);
    Reserve(d.EntSldG, d.EntSldGN, e.by_kind[kKindSolidG]);
  } catch (const std::bad_alloc&) {
    // The arrays then grow as they fill.
  }
}

#include "exchange/record_estimate.h"

#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "common/bit_ops.h"
#include "common/line_grammar.h"
#include "exchange/byte_classes.h"
#include "exchange/entity_kinds.h"
#include "exchange/keywords.h"
#include "r803/exchange/jg_data.h"
#include "r803/platform/platform.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace r803 {

namespace {

bool IsSeparator(uint32_t c) { return line_grammar::Is(c, line_grammar::kSeparator); }
bool IsLineEnd(uint32_t c) { return line_grammar::Is(c, line_grammar::kLineEnd); }
bool IsTextEnd(uint32_t c) { return line_grammar::Is(c, line_grammar::kTextEnd); }
// A word starting so is a number, whatever follows, and counts as a line segment.
bool StartsNumber(uint32_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

}  // namespace

namespace {

// Beside the kinds a word's rows can make (bits 1 to 15): the word is the text keyword
// of the dimension kind, and a row that can make a dimension matches it.
constexpr uint32_t kDimensionText = uint32_t{1} << 31;

// The kinds the rows of keywords.def that match the whole word can make, with
// kDimensionText.
template <typename Char>
constexpr uint32_t KindsOfWordByRows(std::basic_string_view<Char> word) {
  uint32_t kinds = 0;
  for (uint64_t rows = keywords::RowsStartingWith(static_cast<uint32_t>(word[0])); rows != 0;
       rows &= rows - 1) {
    const keywords::Row& row = keywords::kRows[static_cast<size_t>(CountrZero(rows))];
    if (keywords::WordMatches(row, word)) kinds |= row.makes;
  }
  if ((kinds & keywords::KindBits(kKindDim)) != 0 && TextKindCode(word) == kDimensionTextKind) {
    kinds |= kDimensionText;
  }
  return kinds;
}

// KindsOfWordByRows of every two-character ASCII word (most keywords have two), by its
// characters, worked out once.
constexpr int kAscii = 128;
constexpr std::array<uint32_t, kAscii * kAscii> TwoCharacterKinds() {
  std::array<uint32_t, kAscii * kAscii> table{};
  for (int first = 1; first < kAscii; ++first) {
    for (int second = 1; second < kAscii; ++second) {
      const char word[2] = {static_cast<char>(first), static_cast<char>(second)};
      table[static_cast<size_t>(first * kAscii + second)] =
          KindsOfWordByRows(std::string_view(word, 2));
    }
  }
  return table;
}
constexpr std::array<uint32_t, kAscii* kAscii> kTwoCharacterKinds = TwoCharacterKinds();

// KindsOfWordByRows of an ASCII word, without trying the rows for one of two characters.
uint32_t KindsOfWord(std::string_view word) {
  if (word.size() == 2) {
    return kTwoCharacterKinds[static_cast<size_t>(static_cast<uint8_t>(word[0]) * kAscii +
                                                  static_cast<uint8_t>(word[1]))];
  }
  return KindsOfWordByRows(word);
}

}  // namespace

class RecordEstimator::Counter {
 public:
  // Counts a line by its first word: every kind that a keyword row of the word can make
  // is counted (exchange/keywords.def), whatever the line's field count. A dimension
  // takes two lines, its block's opening keyword and its text of the dimension kind: no
  // more of them than of either.
  void Count(std::string_view key, bool whole_key) {
    if (key.empty()) return;
    if (StartsNumber(static_cast<uint8_t>(key[0]))) {
      CountNumberLine();
      return;
    }
    if (!whole_key) return;
    if (key == keywords::kDimensionBlockKeyword) {
      ++dimension_blocks_;
      return;
    }
    uint32_t kinds = KindsOfWord(key);
    if (kinds == 0) return;
    if ((kinds & kDimensionText) != 0) ++dimension_texts_;
    kinds &= ~(keywords::KindBits(kKindDim) | kDimensionText);
    for (; kinds != 0; kinds &= kinds - 1) ++by_kind_[static_cast<size_t>(CountrZero(kinds))];
    ++lines_making_records_;
  }

  void CountNumberLine() { CountNumberLines(1); }
  void CountNumberLines(int64_t lines) {
    by_kind_[kKindLine] += lines;
    lines_making_records_ += lines;
  }

  RecordEstimate Result() const {
    RecordEstimate estimate;
    estimate.by_kind = by_kind_;
    estimate.by_kind[kKindDim] = std::min(dimension_texts_, dimension_blocks_);
    // Every line that can make a record adds at most one index entry, however many
    // kinds it could make.
    estimate.total = lines_making_records_;
    return estimate;
  }

 private:
  std::array<int64_t, kEntityKindCount + 1> by_kind_{};
  int64_t lines_making_records_ = 0;
  int64_t dimension_texts_ = 0;
  int64_t dimension_blocks_ = 0;
};

namespace {

using Counter = RecordEstimator::Counter;

// The most characters of a first word that are looked at: a longer word is no keyword
// that makes a record.
constexpr size_t kKeySize = 4;

// Every row that can make a record matches whole words no longer than the counter's key.
constexpr bool RowsThatMakeRecordsFitTheKey(size_t key_size) {
  for (const keywords::Row& row : keywords::kRows) {
    if (row.makes == 0) continue;
    if (row.match == keywords::kStart || row.word.size() > key_size) return false;
  }
  return keywords::kDimensionBlockKeyword.size() <= key_size;
}

// Counts the line whose first word starts at i by that word: up to a separator, the
// start of the verbatim tail or the end of the line, without the dropped control
// characters in it. Leaves i after the word.
template <typename UnitAt>
void ReadFirstWord(Counter& counter, size_t size, UnitAt unit_at, size_t& i) {
  char key[kKeySize];
  static_assert(RowsThatMakeRecordsFitTheKey(kKeySize));
  size_t length = 0;
  bool whole_key = true;
  for (; i < size; ++i) {
    const uint32_t c = unit_at(i);
    const uint8_t classes = line_grammar::ClassesOf(c);
    if (classes & (line_grammar::kSeparator | line_grammar::kLineEnd | line_grammar::kTailStart))
      break;
    if (classes & line_grammar::kDropped) continue;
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
    if (i < size && IsTextEnd(unit_at(i))) return false;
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

// The classes of a block of bytes the count looks at, bit k for byte k.
struct CountMasks {
  uint64_t line_ends = 0;      // CR, LF, NUL
  uint64_t text_ends = 0;      // NUL
  uint64_t number_starts = 0;  // StartsNumber
};

// The masks of the sixteen bytes at p, from one load.
CountMasks CountMasksOf16(const char* p) {
  CountMasks m;
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i nul = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
  const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
  // Moved so that '0'..'9' become the ten lowest signed bytes, -128..-119.
  const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - '0')));
  const __m128i digit = _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-118)));
  const __m128i sign = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')),
                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')));
  const __m128i point = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'));
  m.text_ends = static_cast<uint32_t>(_mm_movemask_epi8(nul));
  m.line_ends = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(breaks, nul)));
  m.number_starts =
      static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(digit, _mm_or_si128(sign, point))));
#else
  m.line_ends = byte_classes::LineEnds(p);
  m.text_ends = byte_classes::TextEnds(p);
  for (size_t k = 0; k < byte_classes::kBlockBytes; ++k) {
    if (StartsNumber(static_cast<uint8_t>(p[k]))) m.number_starts |= uint64_t{1} << k;
  }
#endif
  return m;
}

constexpr size_t kCountBlock = 4 * byte_classes::kBlockBytes;

// The masks of the sixteen-byte quarters of the 64 bytes at p, side by side.
CountMasks CountMasksOf64(const char* p) {
  CountMasks m;
  for (size_t quarter = 0; quarter < 4; ++quarter) {
    const CountMasks q = CountMasksOf16(p + quarter * byte_classes::kBlockBytes);
    const auto shift = static_cast<int>(quarter * byte_classes::kBlockBytes);
    m.line_ends |= q.line_ends << shift;
    m.text_ends |= q.text_ends << shift;
    m.number_starts |= q.number_starts << shift;
  }
  return m;
}

// The set bits of a mask, without the library call that std::popcount becomes on
// processors that may lack the instruction.
int BitCount64(uint64_t v) {
  v = v - ((v >> 1) & 0x5555555555555555ULL);
  v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
}

// Counts the line that starts at i, which does not start with a number. Most keywords
// are two plain characters followed by a separator or the line's end: their word is
// counted straight away, as ReadFirstWord would read it.
template <typename UnitAt>
void CountKeywordLine(Counter& counter, const char* data, size_t size, UnitAt unit_at, size_t i) {
  if (i + 2 < size) {
    const auto first = static_cast<uint8_t>(data[i]);
    const auto second = static_cast<uint8_t>(data[i + 1]);
    const uint8_t after = line_grammar::ClassesOf(static_cast<uint8_t>(data[i + 2]));
    if (first < 0x80 && second < 0x80 && line_grammar::ClassesOf(first) == 0 &&
        line_grammar::ClassesOf(second) == 0 &&
        (after & (line_grammar::kSeparator | line_grammar::kLineEnd)) != 0) {
      counter.Count(std::string_view(data + i, 2), true);
      return;
    }
  }
  CountLine(counter, size, unit_at, i);
}

// The single-byte encodings, 64 bytes at a time: the lines that start in a block are
// those at its start after a line end (the text starts one); those that start with a
// number, the bulk of every file, are counted together, the others one by one by their
// first word. No line starts after a NUL, which ends the text.
bool ScanBytes(Counter& counter, std::string_view bytes) {
  const char* const data = bytes.data();
  const size_t size = bytes.size();
  const auto unit_at = [data](size_t k) -> uint32_t { return static_cast<uint8_t>(data[k]); };
  uint64_t carried_start = 1;  // the text starts a line
  for (size_t base = 0; base < size; base += kCountBlock) {
    const char* block = data + base;
    uint64_t within = ~uint64_t{0};
    char padded[kCountBlock];
    if (size - base < kCountBlock) {
      // The last few bytes, followed by bytes of no class that starts or ends a line.
      std::memset(padded, 'x', sizeof padded);
      std::memcpy(padded, block, size - base);
      block = padded;
      within = (uint64_t{1} << (size - base)) - 1;
    }
    const CountMasks masks = CountMasksOf64(block);
    const uint64_t ends = masks.line_ends & within;
    uint64_t starts = ((ends << 1) | carried_start) & within & ~ends;  // not empty lines
    carried_start = ends >> (kCountBlock - 1);
    const uint64_t text_ends = masks.text_ends & within;
    if (text_ends != 0) starts &= (text_ends & (~text_ends + 1)) - 1;  // before the first
    const uint64_t numbers = starts & masks.number_starts;
    counter.CountNumberLines(BitCount64(numbers));
    for (uint64_t others = starts & ~numbers; others != 0; others &= others - 1) {
      CountKeywordLine(counter, data, size, unit_at,
                       base + static_cast<size_t>(CountrZero(others)));
    }
    if (text_ends != 0) return false;
  }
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
    ForEachEntityKind(d, [&e](auto kind, auto& array, int32_t count) {
      Reserve(array, count, e.by_kind[static_cast<size_t>(kind.code)]);
    });
  } catch (const std::bad_alloc&) {
    // The arrays then grow as they fill.
  }
}

}  // namespace r803

#pragma once
// The quick way of TextToFloatOrZero for plain decimals, for any code unit: readers
// that hold the text as bytes (the exchange reader's ASCII lines) read the numbers
// straight from them and get exactly the double TextToFloatOrZero gives.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plain_decimal {

// As many decimal digits as 64 bits hold.
inline constexpr int kMaxDigits = 19;

// Powers of ten in the extended format, all exact.
inline constexpr long double kPow10Extended[kMaxDigits + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

// The value of digits x 10^-decimals with the sign: the digits, exact as a 64-bit
// integer, divided by the exact power of ten in extended precision, then rounded to a
// double.
inline double PlainDecimalValue(uint64_t digits, int decimals, bool negative) {
  const long double whole = static_cast<long double>(digits);
  const double magnitude =
      static_cast<double>(decimals == 0 ? whole : whole / kPow10Extended[decimals]);
  // The sign by its bit, not by a branch: signs of coordinates follow no pattern a
  // processor could predict. Rounding is symmetric, so this is the negated quotient.
  return std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) | static_cast<uint64_t>(negative)
                                                                        << 63);
}

// "[-|+]digits[.digits]" with 1 to 19 digits in all, and nothing else, from first to
// last. False (value untouched) for any other text.
template <typename Unit>
bool ReadPlainDecimal(const Unit* p, const Unit* const last, double& value) {
  bool negative = false;
  if (p != last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  uint64_t digits = 0;
  int count = 0;
  int decimals = 0;
  bool seen_point = false;
  for (; p != last; ++p) {
    const auto c = static_cast<uint32_t>(*p);
    if (c >= '0' && c <= '9') {
      if (++count > kMaxDigits) return false;
      digits = digits * 10 + (c - '0');
      decimals += seen_point ? 1 : 0;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = PlainDecimalValue(digits, decimals, negative);
  return true;
}

// Converts eight digits or fewer. The count digit bytes at p (0 to 8; the eight bytes
// from p may be read): their value.
inline uint64_t DigitsValue(const char* p, int count) {
  if (count == 0) return 0;
  uint64_t word = 0;
  std::memcpy(&word, p, 8);  // the first byte in the lowest bits
  // The digits moved to the top, as the last of eight with leading zeros; then pairs,
  // quadruples and the eight combined.
  uint64_t v = (word - 0x3030303030303030ULL) << (64 - 8 * count);
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  return (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
}

// The decimal digits at the start of the eight bytes at p: how many (0 to 8), and
// their value in digits.
inline int LeadingDigits(const char* p, uint64_t& digits) {
  uint64_t word = 0;
  std::memcpy(&word, p, 8);  // the first byte in the lowest bits
  // A borrow or carry only reaches the bytes above the first that is not a digit,
  // which are not used.
  const uint64_t low = word - 0x3030303030303030ULL;
  const uint64_t other = ((word & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL) |
                         ((low + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL);
  const uint64_t marked =
      (other | ((other & 0x7F7F7F7F7F7F7F7FULL) + 0x7F7F7F7F7F7F7F7FULL)) & 0x8080808080808080ULL;
  const int count = marked == 0 ? 8 : std::countr_zero(marked) / 8;
  if (count > 0) digits = DigitsValue(p, count);
  return count;
}

// PointsAmongDigits's answer when one of the sixteen bytes is neither.
inline constexpr uint32_t kNotOnlyDigits = ~uint32_t{0};

// The decimal points among the sixteen bytes at p whose bits are set in within (bit k
// for byte k), or kNotOnlyDigits when one of those bytes is neither a digit nor a point.
inline uint32_t PointsAmongDigits(const char* p, uint32_t within) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Moved so that '0'..'9' become the ten lowest signed bytes, -128..-119.
  const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - '0')));
  const auto digits = static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-118)))));
  const auto points =
      static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
#else
  uint32_t digits = 0, points = 0;
  for (int k = 0; k < 16; ++k) {
    digits |= (p[k] >= '0' && p[k] <= '9' ? uint32_t{1} : 0) << k;
    points |= (p[k] == '.' ? uint32_t{1} : 0) << k;
  }
#endif
  return ((digits | points) & within) == within ? points & within : kNotOnlyDigits;
}

// ReadPlainDecimal over bytes, eight at a time where the bytes from p up to readable_end
// may be read (the bytes from last on are looked at but never taken).
inline bool ReadPlainDecimalBytes(const char* p, const char* const last,
                                  const char* const readable_end, double& value) {
  static constexpr uint64_t kPow10[9] = {1,      10,      100,      1000,     10000,
                                         100000, 1000000, 10000000, 100000000};
  bool negative = false;
  if (p != last) {
    const char sign = *p;
    negative = sign == '-';
    p += (negative || sign == '+') ? 1 : 0;
  }
  if (last > p && last - p <= 16 && readable_end - p >= 17) {
    // The usual number: up to eight digits, a point and up to eight decimals. Where the
    // field ends is known, so its bytes are only checked, sixteen at once, and the two
    // runs of digits converted.
    const auto size = static_cast<int>(last - p);
    const uint32_t within = (uint32_t{1} << size) - 1;
    const uint32_t points = PointsAmongDigits(p, within);
    const int point = points == 0 ? size : std::countr_zero(points);
    const int decimals = points == 0 ? 0 : size - point - 1;
    if (points != kNotOnlyDigits && (points & (points - 1)) == 0 && point <= 8 && decimals <= 8 &&
        size > (points == 0 ? 0 : 1)) {
      const uint64_t whole = DigitsValue(p, point);
      const uint64_t fraction = DigitsValue(p + point + 1, decimals);
      value = PlainDecimalValue(whole * kPow10[decimals] + fraction, decimals, negative);
      return true;
    }
  }
  uint64_t digits = 0;
  int count = 0;
  int decimals = 0;
  bool seen_point = false;
  while (p != last) {
    uint64_t run = 0;
    const int run_length = readable_end - p >= 8 ? LeadingDigits(p, run) : -1;
    if (run_length >= 0 && run_length <= last - p) {
      if (count + run_length > kMaxDigits) return false;
      digits = digits * kPow10[run_length] + run;
      count += run_length;
      decimals += seen_point ? run_length : 0;
      p += run_length;
      if (run_length == 8 || p == last) continue;
      if (*p != '.' || seen_point) return false;
      seen_point = true;
      ++p;
      continue;
    }
    const auto c = static_cast<uint8_t>(*p++);
    if (c >= '0' && c <= '9') {
      if (++count > kMaxDigits) return false;
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      decimals += seen_point ? 1 : 0;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = PlainDecimalValue(digits, decimals, negative);
  return true;
}

}  // namespace plain_decimal

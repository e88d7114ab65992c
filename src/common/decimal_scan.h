#pragma once
// Reading decimal number text in two steps: a scanner turns the text into its digits
// and power of ten (ScannedDecimal), and one rule turns those into a double
// (ExactDecimalValue). TextToFloatOrZero scans with ScanDecimal; readers that hold the
// text as bytes (the exchange reader's ASCII lines) scan plain decimals with
// ScanPlainDecimalBytes, eight or sixteen bytes at a time, and get exactly the double
// TextToFloatOrZero gives.

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "common/bit_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace r803 {

namespace decimal_scan {

// As many decimal digits as 64 bits hold.
inline constexpr int kMaxDigits = 19;
// The largest power of ten the extended format holds exactly.
inline constexpr int kMaxExactPower = 27;

// Powers of ten as 64-bit integers.
inline constexpr uint64_t kPow10U64[kMaxDigits + 1] = {1ULL,
                                                       10ULL,
                                                       100ULL,
                                                       1000ULL,
                                                       10000ULL,
                                                       100000ULL,
                                                       1000000ULL,
                                                       10000000ULL,
                                                       100000000ULL,
                                                       1000000000ULL,
                                                       10000000000ULL,
                                                       100000000000ULL,
                                                       1000000000000ULL,
                                                       10000000000000ULL,
                                                       100000000000000ULL,
                                                       1000000000000000ULL,
                                                       10000000000000000ULL,
                                                       100000000000000000ULL,
                                                       1000000000000000000ULL,
                                                       10000000000000000000ULL};

// Powers of ten in the extended format, all exact.
inline constexpr long double kPow10Extended[kMaxExactPower + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// A decimal number text as scanned: value = digits x 10^exponent, with the sign.
// Every scanner leaves exponent within the exact powers (-27 to 27) exactly when the
// power of ten of the last non-zero digit lies there (and a zero's exponent within them
// too); trailing zeros may stay in digits, as they change no value the rule below
// computes.
struct ScannedDecimal {
  uint64_t digits = 0;
  int64_t exponent = 0;
  bool negative = false;
  // More than 19 significant digits: digits holds the first 19 of them and exponent is
  // the power of ten of the last of those.
  bool too_long = false;
};

// Whether ExactDecimalValue applies: digits holds every significant digit, and the power
// of ten is exact in the extended format.
inline bool HasExactValue(const ScannedDecimal& d) {
  return !d.too_long && d.exponent >= -kMaxExactPower && d.exponent <= kMaxExactPower;
}

// Powers of ten in double precision, all exact.
inline constexpr double kPow10Double[] = {1e0, 1e1, 1e2, 1e3, 1e4};

// Whether digits x 10^power, rounded to the extended format and then to a double (the
// rule below), is the quotient digits / 10^-power rounded once to a double, for every
// digits: true for up to four decimals when digits is exact as a double. Processors
// whose double arithmetic keeps extended precision (x87) would round twice, so there
// the rule always takes the extended path.
//
// Why one rounding gives the same double: the two roundings differ only when the
// extended value is a midpoint m = M x 2^e between two doubles (M odd, 2^53 <= M <
// 2^54) that the quotient q = digits / 10^k is not, that is when 0 < |q - m| <= 2^(e-11),
// half a unit of the extended format at m. With digits <= 2^53 and k >= 1, m >= 2^(53+e)
// lies that close to q < 2^53 / 10^k, so 2^e < 10^-k and e < -k; then
// q - m = (digits x 2^(-e-k) - M x 5^k) / (5^k x 2^-e), a non-zero integer over
// 5^k x 2^-e, so |q - m| >= 2^e / 5^k, which exceeds 2^(e-11) while 5^k < 2^11, that is
// for k <= 4. With k = 0 the digits are the double itself.
inline constexpr int kMaxSingleRoundingDecimals = 4;
static_assert(std::size(kPow10Double) == kMaxSingleRoundingDecimals + 1);
inline bool HasSingleRoundingQuotient(uint64_t digits, int power) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  return power <= 0 && power >= -kMaxSingleRoundingDecimals && digits <= (uint64_t{1} << 53);
#else
  static_cast<void>(digits);
  static_cast<void>(power);
  return false;
#endif
}

// The rule for every number that HasExactValue: the digits, exact as a 64-bit integer,
// multiplied or divided by the exact power of ten in extended precision, then rounded to
// a double. That rounds twice: about one value in three thousand with six or more
// decimals lands one unit away from the nearest double (none with five decimals or fewer
// in our trials). Trailing zeros make no
// difference: digits and power are exact either way, and the one extended product or
// quotient is rounded from the same real value.
inline double ExactDecimalValue(const ScannedDecimal& d) {
  const auto power = static_cast<int>(d.exponent);
  double rounded = 0;
  if (HasSingleRoundingQuotient(d.digits, power)) [[likely]] {
    // Most numbers of a drawing: the same double from one division in double precision.
    rounded = static_cast<double>(d.digits) / kPow10Double[-power];
  } else {
    const long double whole = static_cast<long double>(d.digits);
    long double magnitude = 0;
    if (power < 0) {
      magnitude = whole / kPow10Extended[-power];
    } else {
      magnitude = whole * kPow10Extended[power];
    }
    rounded = static_cast<double>(magnitude);
  }
  // The sign by its bit, not by a branch: signs of coordinates follow no pattern a
  // processor could predict. Rounding is symmetric, so this is the negated value.
  return BitCast<double>(BitCast<uint64_t>(rounded) | static_cast<uint64_t>(d.negative) << 63);
}

template <typename Unit>
constexpr bool IsDigit(Unit c) {
  return static_cast<uint32_t>(c) - '0' < 10;
}

namespace detail {

// A mantissa "digits[.digits]" of more than 19 digits, whose first digit stands for
// 10^power_of_first: its first 19 significant digits (counted from the first non-zero
// one; fewer when it has fewer) into d, and too_long when a non-zero digit follows them.
template <typename Unit>
void ScanLongMantissa(const Unit* p, const Unit* const last, int64_t power_of_first,
                      ScannedDecimal& d) {
  uint64_t held = 0;
  int held_count = 0;
  int64_t power = power_of_first + 1;  // of the digit before the next
  for (; p != last; ++p) {
    if (*p == '.') continue;
    const auto digit = static_cast<uint64_t>(static_cast<uint32_t>(*p) - '0');
    --power;
    if (held_count == 0 && digit == 0) continue;
    if (held_count < kMaxDigits) {
      held = held * 10 + digit;
      ++held_count;
      d.exponent = power;
    } else if (digit != 0) {
      d.too_long = true;
    }
  }
  d.digits = held;
}

// The exponent "(E|e)[sign]digits" at p, when there is one, into exponent (held at about
// 10^9, where every value is decided already), and p moved past it; false for a mark
// without digits.
template <typename Unit>
bool ScanExponent(const Unit*& p, const Unit* const last, int64_t& exponent) {
  if (p == last || (*p != 'E' && *p != 'e')) return true;
  ++p;
  bool negative = false;
  if (p != last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == last || !IsDigit(*p)) return false;
  for (; p != last && IsDigit(*p); ++p) {
    if (exponent < 1000000000) exponent = exponent * 10 + (static_cast<uint32_t>(*p) - '0');
  }
  if (negative) exponent = -exponent;
  return true;
}

}  // namespace detail

// [spaces][sign]digits[.digits][(E|e)[sign]digits] from p to last, with at least one
// digit before or after the point; false for any other text. Only U+0020 counts as a
// space.
template <typename Unit>
[[gnu::always_inline]] inline bool ScanDecimal(const Unit* p, const Unit* const last,
                                               ScannedDecimal& d) {
  d = ScannedDecimal{};
  while (p != last && *p == ' ') ++p;
  if (p != last && (*p == '-' || *p == '+')) d.negative = *p++ == '-';
  const Unit* const mantissa = p;
  uint64_t digits = 0;
  for (; p != last && IsDigit(*p); ++p) digits = digits * 10 + (static_cast<uint32_t>(*p) - '0');
  const int64_t whole_digits = p - mantissa;
  int64_t decimals = 0;
  if (p != last && *p == '.') {
    const Unit* const fraction = ++p;
    for (; p != last && IsDigit(*p); ++p) digits = digits * 10 + (static_cast<uint32_t>(*p) - '0');
    decimals = p - fraction;
  }
  const int64_t count = whole_digits + decimals;
  if (count == 0) return false;
  if (p == last && count <= kMaxDigits) {
    // A plain decimal, the bulk of every exchange file.
    d.digits = digits;
    d.exponent = -decimals;
    return true;
  }
  const Unit* const mantissa_end = p;

  int64_t written_exponent = 0;
  if (!detail::ScanExponent(p, last, written_exponent) || p != last) return false;

  if (count > kMaxDigits) {
    detail::ScanLongMantissa(mantissa, mantissa_end, whole_digits - 1 + written_exponent, d);
    if (d.too_long) return true;
    digits = d.digits;
  } else {
    d.exponent = written_exponent - decimals;
  }
  if (digits == 0) {
    d.digits = 0;
    d.exponent = 0;
    return true;
  }
  // Up to 18 trailing zeros can only lift an exponent below 10 past the exact powers.
  if (d.exponent < -kMaxExactPower || d.exponent > kMaxExactPower - (kMaxDigits - 1)) {
    while (digits % 10 == 0) {
      digits /= 10;
      ++d.exponent;
    }
  }
  d.digits = digits;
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
  const int count = marked == 0 ? 8 : CountrZero(marked) / 8;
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

// The plain decimals among the texts ScanDecimal takes: "[-|+]digits[.digits]" with 1
// to 19 digits in all, and nothing else, from p to last. Hands the scanned number to
// take and returns true, or returns false for any other text. Reads eight bytes at a
// time where the bytes from p up to readable_end may be read (the bytes from last on are
// looked at but never taken). Each way through the scan hands its number on by itself,
// so that, inlined, the number stays in registers and is converted where it was made.
template <typename Take>
[[gnu::always_inline]] inline bool ScanPlainDecimalBytes(const char* p, const char* const last,
                                                         const char* const readable_end,
                                                         Take take) {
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
    const int point = points == 0 ? size : CountrZero(points);
    const int decimals = points == 0 ? 0 : size - point - 1;
    if (points != kNotOnlyDigits && (points & (points - 1)) == 0 && point <= 8 && decimals <= 8 &&
        size > (points == 0 ? 0 : 1)) {
      const uint64_t whole = DigitsValue(p, point);
      const uint64_t fraction = DigitsValue(p + point + 1, decimals);
      take(ScannedDecimal{whole * kPow10U64[decimals] + fraction, -decimals, negative, false});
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
      digits = digits * kPow10U64[run_length] + run;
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
  take(ScannedDecimal{digits, -decimals, negative, false});
  return true;
}

// ScanPlainDecimalBytes and the rule in one: false (value untouched) for any text that
// is not a plain decimal.
[[gnu::always_inline]] inline bool ReadPlainDecimalBytes(const char* p, const char* const last,
                                                         const char* const readable_end,
                                                         double& value) {
  return ScanPlainDecimalBytes(p, last, readable_end,
                               [&value](const ScannedDecimal& d) { value = ExactDecimalValue(d); });
}

}  // namespace decimal_scan

}  // namespace r803

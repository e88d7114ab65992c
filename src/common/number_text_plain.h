#pragma once
// The quick way of TextToFloatOrZero for plain decimals, for any code unit: readers
// that hold the text as bytes (the exchange reader's ASCII lines) read the numbers
// straight from them and get exactly the double TextToFloatOrZero gives.

#include <cstdint>
#include <cstring>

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
  const long double magnitude = decimals == 0 ? whole : whole / kPow10Extended[decimals];
  return static_cast<double>(negative ? -magnitude : magnitude);
}

// Eight ASCII digits as their value, when all eight bytes are digits.
inline bool EightDigits(const char* p, uint64_t& value) {
  uint64_t word = 0;
  std::memcpy(&word, p, 8);
  const uint64_t low = word - 0x3030303030303030ULL;
  // Each byte is a digit when it is 0x30..0x39: no borrow (high nibble 3) and below 10.
  if (((word & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL) != 0 ||
      ((low + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) != 0) {
    return false;
  }
  // Pairs, then quadruples, then the eight digits (first digit in the lowest byte).
  uint64_t v = (low * 10 + (low >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  value = (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
  return true;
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
    if constexpr (sizeof(Unit) == 1) {
      // Runs of eight digits at a time, the bulk of coordinates and lengths.
      uint64_t eight = 0;
      if (last - p >= 8 && count + 8 <= kMaxDigits && EightDigits(p, eight)) {
        digits = digits * 100000000ULL + eight;
        count += 8;
        decimals += seen_point ? 8 : 0;
        p += 7;
        continue;
      }
    }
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

}  // namespace plain_decimal

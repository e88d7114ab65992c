#pragma once
// The number grammar of the program's texts, written plainly from its rules and apart
// from the code under test, for tests and fuzz targets to check the readers against:
// which texts are numbers, and for integers which value they have.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

inline bool IsGrammarDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

inline int GrammarHexValue(char16_t c) {
  if (IsGrammarDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Spaces, a sign, then "$", "x", "X" or "0x"/"0X" and hex digits (at most eight
// significant, taken as a 32-bit pattern and negated by "-"), or decimal digits in the
// 32-bit range; nothing after the number. Anything else is invalid: 0.
inline int32_t ReferenceInt(std::u16string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
  const bool hex_mark = i < t.size() && (t[i] == u'$' || t[i] == u'x' || t[i] == u'X');
  const bool zero_x = i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X');
  if (hex_mark || zero_x) {
    i += hex_mark ? 1 : 2;
    if (i == t.size()) return 0;
    uint64_t pattern = 0;
    for (; i < t.size(); ++i) {
      const int v = GrammarHexValue(t[i]);
      if (v < 0) return 0;
      pattern = pattern * 16 + static_cast<uint64_t>(v);
      if (pattern > 0xFFFFFFFFull) return 0;
    }
    const auto bits = static_cast<uint32_t>(pattern);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  if (i == t.size()) return 0;
  int64_t magnitude = 0;
  for (; i < t.size(); ++i) {
    if (!IsGrammarDigit(t[i])) return 0;
    magnitude = magnitude * 10 + (t[i] - u'0');
    if (magnitude > 2147483648LL) return 0;
  }
  if (!negative && magnitude > 2147483647LL) return 0;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The real-number grammar: spaces, a sign, digits with an optional "." and digits (at
// least one digit in all), an optional exponent with at least one digit; nothing
// after. Gives the number as ASCII for strtod, or nothing when invalid.
inline std::optional<std::string> ValidRealText(std::u16string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  std::string ascii;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ascii += static_cast<char>(t[i++]);
  size_t digits = 0;
  for (; i < t.size() && IsGrammarDigit(t[i]); ++i, ++digits) ascii += static_cast<char>(t[i]);
  if (i < t.size() && t[i] == u'.') {
    ascii += '.';
    for (++i; i < t.size() && IsGrammarDigit(t[i]); ++i, ++digits) {
      ascii += static_cast<char>(t[i]);
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ascii += static_cast<char>(t[i++]);
    size_t exponent_digits = 0;
    for (; i < t.size() && IsGrammarDigit(t[i]); ++i, ++exponent_digits) {
      ascii += static_cast<char>(t[i]);
    }
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return ascii;
}

// A plain decimal, which readers of bytes take without the general scan: a valid real
// text of nothing but a sign, 1 to 19 digits and a point.
inline bool IsPlainDecimalText(std::u16string_view t) {
  size_t digits = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool sign = i == 0 && (t[i] == u'-' || t[i] == u'+');
    if (IsGrammarDigit(t[i])) {
      ++digits;
    } else if (!sign && t[i] != u'.') {
      return false;
    }
  }
  return digits <= 19 && ValidRealText(t).has_value();
}

}  // namespace test_support

// The number parsers and formatters against references written here from the number
// grammar: TextToIntOrZero must agree exactly with a plain reading of the grammar;
// TextToFloatOrZero must read invalid text as 0 and valid text within one unit in the
// last place of the C library's correctly rounded strtod, raising FloatError (the only
// exception allowed) exactly when the value lies beyond the double range, and give the
// same double on the quick path for plain decimals as on the general scan. Any finite
// double written by the formatters must read back to itself at 15 significant digits.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "common/float_error.h"
#include "common/number_text.h"
#include "fuzz_support.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Spaces, a sign, then "$", "x", "X" or "0x"/"0X" and hex digits (at most eight
// significant, taken as a 32-bit pattern and negated by "-"), or decimal digits in the
// 32-bit range; nothing after the number. Anything else is invalid: 0.
int32_t ReferenceInt(std::u16string_view t) {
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
      const int v = HexValue(t[i]);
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
    if (!IsDigit(t[i])) return 0;
    magnitude = magnitude * 10 + (t[i] - u'0');
    if (magnitude > 2147483648LL) return 0;
  }
  if (!negative && magnitude > 2147483647LL) return 0;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The real-number grammar: spaces, a sign, digits with an optional "." and digits (at
// least one digit in all), an optional exponent with at least one digit; nothing
// after. Gives the number as ASCII for strtod, or nothing when invalid.
std::optional<std::string> ValidRealText(std::u16string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == u' ') ++i;
  std::string ascii;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ascii += static_cast<char>(t[i++]);
  size_t digits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i, ++digits) ascii += static_cast<char>(t[i]);
  if (i < t.size() && t[i] == u'.') {
    ascii += '.';
    for (++i; i < t.size() && IsDigit(t[i]); ++i, ++digits) ascii += static_cast<char>(t[i]);
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ascii += static_cast<char>(t[i++]);
    size_t exponent_digits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++exponent_digits) ascii += static_cast<char>(t[i]);
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return ascii;
}

bool WithinOneUlp(double a, double b) {
  if (a == b) return true;
  return std::nextafter(a, b) == b;
}

void CheckInt(std::u16string_view text) {
  const int32_t value = TextToIntOrZero(text);
  if (value != ReferenceInt(text)) fuzz::Fail("TextToIntOrZero disagrees with the grammar");
  if (TextToIntOrZero(IntToText(value)) != value) fuzz::Fail("IntToText does not read back");
}

std::optional<double> FloatOrOverflow(std::u16string_view text) {
  try {
    return TextToFloatOrZero(text);
  } catch (const FloatError&) {
    return std::nullopt;
  }
}

void CheckFloat(std::u16string_view text) {
  const std::optional<double> value = FloatOrOverflow(text);
  // A leading space sends any text past the quick path for plain decimals, through the
  // general scan: both must give the same double, bit for bit.
  const std::optional<double> general = FloatOrOverflow(u" " + std::u16string(text));
  if (value.has_value() != general.has_value() ||
      (value && std::bit_cast<uint64_t>(*value) != std::bit_cast<uint64_t>(*general))) {
    fuzz::Fail("the quick path and the general scan read a real text differently");
  }
  const std::optional<std::string> ascii = ValidRealText(text);
  if (!ascii) {
    if (!value || *value != 0 || std::signbit(*value)) fuzz::Fail("invalid real text not 0");
    return;
  }
  const double expected = std::strtod(ascii->c_str(), nullptr);
  const double max = std::numeric_limits<double>::max();
  if (!value) {
    // Beyond the range; the rounding of the largest values may land either side.
    if (std::fabs(expected) < max) fuzz::Fail("FloatError for a value in range");
    return;
  }
  if (std::isinf(expected)) {
    if (std::fabs(*value) != max) fuzz::Fail("a value beyond the range read as finite");
    return;
  }
  if (!WithinOneUlp(*value, expected)) fuzz::Fail("real text read wrongly");
}

// A finite double through every formatter: no exception but FloatError near the top
// of the range, and the file form reads back to the same 15 significant digits.
void CheckDouble(double d, int32_t decimals) {
  if (!std::isfinite(d)) return;
  const std::u16string text = FloatToFileText(d);
  if (FloatToText(d) != text) fuzz::Fail("the two general forms differ with '.'");
  try {
    const double back = TextToFloatOrZero(text);
    if (FloatToFileText(back) != text) fuzz::Fail("general form is not stable");
    if (std::fabs(back - d) > std::fabs(d) * 1e-14) fuzz::Fail("general form loses value");
  } catch (const FloatError&) {
    if (std::fabs(d) < 1.797693134862e308) fuzz::Fail("general form of a value overflows");
  }
  const int32_t k = decimals % 19;
  const std::u16string fixed = FormatFixedDecimals(k, d);
  std::u16string grouped = FormatGroupedDecimals(k, d);
  std::erase(grouped, u',');
  if (std::fabs(d) < 1e15) {
    if (grouped != fixed) fuzz::Fail("grouped and fixed forms differ beyond the commas");
    const double back = TextToFloatOrZero(fixed);
    const double step = std::pow(10.0, -k);
    if (std::fabs(back - d) > 0.5 * step * (1 + 1e-9) + std::fabs(d) * 1e-15)
      fuzz::Fail("fixed form off by more than half a unit");
  }
  for (int32_t mode = 0; mode <= 2; ++mode) {
    try {
      const double r = RoundToPrecision(decimals % 16, mode, d);
      const int32_t n = decimals % 16;
      const double unit = n >= 1 && n <= 14 ? std::pow(10.0, -n) : 1.0;
      if (std::fabs(r - d) > unit * (1 + 1e-9) + std::fabs(d) * 1e-15)
        fuzz::Fail("rounding moved the value by more than one unit");
      if (r != 0 && std::signbit(r) != std::signbit(d)) fuzz::Fail("rounding changed the sign");
    } catch (const FloatError&) {
      if (std::fabs(d) < 1e300) fuzz::Fail("rounding overflowed for a moderate value");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitProcess();
  return 0;
}

// The first byte chooses how the rest is read: as text of one byte per character
// (the grammar's alphabet), as UTF-16 code units, or as a double and a decimal count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0] % 3;
  ++data;
  --size;
  if (mode == 2) {
    if (size < 9) return 0;
    double d = 0;
    std::memcpy(&d, data, sizeof d);
    CheckDouble(d, data[8]);
    return 0;
  }
  std::u16string text;
  if (mode == 0) {
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<char16_t>(data[i]));
  } else {
    for (size_t i = 0; i + 1 < size; i += 2)
      text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  }
  CheckInt(text);
  CheckFloat(text);
  return 0;
}

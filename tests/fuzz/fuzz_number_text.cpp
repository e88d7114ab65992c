// The number parsers and formatters against the plain reading of the number grammar in
// support/number_grammar.h: TextToIntOrZero must agree with it exactly; TextToFloatOrZero
// must read invalid text as 0 and valid text within one unit in the last place of the C
// library's correctly rounded strtod, raising FloatError (the only exception allowed)
// exactly when the value lies beyond the double range; every number the extended rule
// covers must read as that rule computed here in long double, bit for bit; the quick
// path of readers of bytes must take exactly the plain decimals and give the same double
// as the general scan, bit for bit. Any finite double written by the formatters must
// read back to itself at 15 significant digits. The exact decimal rounding must give, at
// every precision from 1 to 18, the digits std::to_chars gives (away from zero at an
// exact tie, where to_chars goes to even), and the file form must write the digits of
// that rounding at 15.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "common/decimal_scan.h"
#include "common/exact_decimal.h"
#include "common/number_text.h"
#include "fuzz_support.h"
#include "r803/common/float_error.h"
#include "support/number_grammar.h"

using namespace r803;

namespace {

using test_support::ReferenceInt;
using test_support::ValidRealText;

// A positive decimal as its significant digits (no leading or trailing zeros) and the
// power of ten of the first.
struct Significant {
  std::string digits;
  int exponent = 0;
  bool operator==(const Significant&) const = default;
};

void TrimZeros(Significant& s) {
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
}

// Reads the scientific form std::to_chars writes ("d.ddde+XX").
Significant ReadScientific(const char* first, const char* last) {
  Significant s;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') s.digits.push_back(*p);
  }
  if (p != last) std::from_chars(p + (p[1] == '+' ? 2 : 1), last, s.exponent);
  TrimZeros(s);
  return s;
}

// The exact binary value of a positive double: every double has at most 767
// significant decimal digits.
Significant ExactValue(double magnitude) {
  char buffer[1200];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 1100);
  return ReadScientific(buffer, end.ptr);
}

Significant FromRounded(const RoundedDecimal& r) {
  Significant s;
  s.digits = std::to_string(r.digits);
  s.exponent = r.exponent10 + static_cast<int>(s.digits.size()) - 1;
  TrimZeros(s);
  return s;
}

// The correct rounding to `precision` digits: std::to_chars's, except at an exact tie
// (the exact value has one digit more, a 5), which goes away from zero.
Significant ReferenceRounding(double magnitude, const Significant& exact, int precision) {
  const auto digits = static_cast<size_t>(precision);
  if (exact.digits.size() == digits + 1 && exact.digits.back() == '5') {
    RoundedDecimal up;
    up.digits = std::stoull(exact.digits.substr(0, digits)) + 1;
    up.exponent10 = exact.exponent - (precision - 1);
    return FromRounded(up);
  }
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, precision - 1);
  return ReadScientific(buffer, end.ptr);
}

// The significant digits of a general-format text: "-", digits with "." and an
// optional "E" exponent.
Significant ReadGeneralText(std::u16string_view text) {
  Significant s;
  int point = -1;
  int exponent = 0;
  size_t i = text.starts_with(u'-') ? 1 : 0;
  int position = 0;  // digits read so far
  int first = -1;    // position of the first nonzero digit
  for (; i < text.size() && text[i] != u'E'; ++i) {
    if (text[i] == u'.') {
      point = position;
      continue;
    }
    if (first < 0 && text[i] == u'0') {
      ++position;
      continue;
    }
    if (first < 0) first = position;
    s.digits.push_back(static_cast<char>(text[i]));
    ++position;
  }
  if (i < text.size()) {
    std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, text.end());
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), exponent);
  }
  if (point < 0) point = position;
  s.exponent = point - first - 1 + exponent;
  TrimZeros(s);
  return s;
}

void CheckRounding(double d) {
  if (!std::isfinite(d) || d == 0) return;
  const double magnitude = std::fabs(d);
  const Significant exact = ExactValue(magnitude);
  for (int precision = 1; precision <= 18; ++precision) {
    const Significant expected = ReferenceRounding(magnitude, exact, precision);
    if (FromRounded(RoundToSignificantDigits(magnitude, precision)) != expected)
      fuzz::Fail("exact decimal rounding differs from the correct rounding");
    if (precision == 15 && ReadGeneralText(FloatToFileText(d)) != expected)
      fuzz::Fail("file form does not write the rounding to 15 digits");
  }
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

// The quick path of readers of bytes for plain decimals, on the text narrowed to bytes
// with nothing readable after it, followed by digits, or followed by a field break as in
// a line: it takes exactly the plain decimals, never a byte after the text, and gives
// the double of the general scan, bit for bit.
void CheckPlainDecimalBytes(std::u16string_view text, const std::optional<double>& general) {
  std::string narrow;
  for (const char16_t c : text) {
    if (c > 0xFF) return;
    narrow.push_back(static_cast<char>(c));
  }
  const bool plain = test_support::IsPlainDecimalText(text);
  for (const std::string_view after : {"", "1234567890123456", " 1234567.12345678"}) {
    const std::string bytes = narrow + std::string(after);
    double value = 0;
    const bool taken = decimal_scan::ReadPlainDecimalBytes(
        bytes.data(), bytes.data() + narrow.size(), bytes.data() + bytes.size(), value);
    if (taken != plain) {
      fuzz::Fail("the quick path for bytes takes other texts than plain decimals");
    }
    if (taken &&
        (!general || std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(*general))) {
      fuzz::Fail("the quick path for bytes and the general scan read a plain decimal differently");
    }
  }
}

// The reading rule written out in long double, for the numbers it covers: the digits
// times or over the exact power of ten in the extended format, rounded to a double.
std::optional<double> RuleInExtended(std::u16string_view text) {
  decimal_scan::ScannedDecimal d;
  if (!decimal_scan::ScanDecimal(text.data(), text.data() + text.size(), d) ||
      !decimal_scan::HasExactValue(d)) {
    return std::nullopt;
  }
  long double power = 1;
  for (int64_t k = 0; k < (d.exponent < 0 ? -d.exponent : d.exponent); ++k) power *= 10;
  const long double digits = static_cast<long double>(d.digits);
  const auto magnitude = static_cast<double>(d.exponent < 0 ? digits / power : digits * power);
  return d.negative ? -magnitude : magnitude;
}

void CheckFloat(std::u16string_view text) {
  const std::optional<double> value = FloatOrOverflow(text);
  CheckPlainDecimalBytes(text, value);
  const std::optional<double> by_rule = RuleInExtended(text);
  if (by_rule && (!value || std::bit_cast<uint64_t>(*value) != std::bit_cast<uint64_t>(*by_rule))) {
    fuzz::Fail("a number read otherwise than by the extended rule");
  }
  // Leading spaces are skipped and nothing else: the same double, bit for bit.
  const std::optional<double> spaced = FloatOrOverflow(u" " + std::u16string(text));
  if (value.has_value() != spaced.has_value() ||
      (value && std::bit_cast<uint64_t>(*value) != std::bit_cast<uint64_t>(*spaced))) {
    fuzz::Fail("a leading space changes the reading of a real text");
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
  CheckRounding(*value);
}

// A finite double through every formatter: no exception but FloatError near the top
// of the range, and the file form reads back to the same 15 significant digits.
void CheckDouble(double d, int32_t decimals) {
  if (!std::isfinite(d)) return;
  CheckRounding(d);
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

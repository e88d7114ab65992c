// Command lines built in place: the same text as joining FloatToFileText of each number.
#include "exchange/command_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/number_text.h"

namespace {

std::u16string Joined(std::u16string_view keyword, std::initializer_list<double> values) {
  std::u16string line(keyword);
  for (const double value : values) {
    if (!line.empty()) line += u' ';
    line += FloatToFileText(value);
  }
  return line;
}

TEST(CommandWithNumbers, SameAsJoiningTheNumberTexts) {
  std::mt19937_64 random(11);
  const auto any_double = [&random] {
    double value = 0;
    do {
      value = std::bit_cast<double>(random());
    } while (!std::isfinite(value));
    return value;
  };
  for (int i = 0; i < 2000; ++i) {
    const double a = any_double(), b = -any_double(), c = any_double() * 0, d = 1e300 * 1e10;
    for (const std::u16string_view keyword : {u"", u"sl", u"ci"}) {
      EXPECT_EQ(CommandWithNumbers(keyword, {a}), Joined(keyword, {a}));
      EXPECT_EQ(CommandWithNumbers(keyword, {a, b, c, d}), Joined(keyword, {a, b, c, d}));
      EXPECT_EQ(CommandWithNumbers(keyword, {a, b, a, b, a, b, a, b, a, b, a, b}),
                Joined(keyword, {a, b, a, b, a, b, a, b, a, b, a, b}));
    }
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace

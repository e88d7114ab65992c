// The reading rule of decimal numbers (the digits divided by the power of ten in the
// extended format, then rounded to a double) against that rule computed here in long
// double, for the numbers whose quotient the reader takes in one division instead:
// near the midpoints between doubles, where the two roundings could part, and at random.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "common/bit_ops.h"
#include "common/decimal_scan.h"

using namespace r803;

namespace {

// digits / 10^decimals rounded to the extended format, then to a double.
double RuleInExtended(uint64_t digits, int decimals) {
  long double power = 1;
  for (int k = 0; k < decimals; ++k) power *= 10;  // exact up to 10^27
  return static_cast<double>(static_cast<long double>(digits) / power);
}

double Read(uint64_t digits, int decimals, bool negative = false) {
  return decimal_scan::ExactDecimalValue(decimal_scan::ScannedDecimal{digits, -decimals, negative});
}

uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

TEST(DecimalRule, RandomDigitsOfEveryLengthReadByTheExtendedRule) {
  std::mt19937_64 random(20270103);
  for (int trial = 0; trial < 400000; ++trial) {
    const int bits = 1 + static_cast<int>(random() % 64);
    const uint64_t digits = bits == 64 ? random() : random() & ((uint64_t{1} << bits) - 1);
    const int decimals = static_cast<int>(random() % 10);
    const bool negative = random() % 2 == 0;
    const double expected = RuleInExtended(digits, decimals);
    ASSERT_EQ(Bits(Read(digits, decimals, negative)), Bits(negative ? -expected : expected))
        << digits << "e-" << decimals;
  }
}

// m x factor / 2^shift rounded to the nearest integer, half up, for m < 2^54,
// factor < 2^32 and 1 <= shift <= 63 with a quotient below 2^64, in 64-bit arithmetic:
// the product as high x 2^32 + low.
uint64_t NearestProductOverPowerOfTwo(uint64_t m, uint64_t factor, int shift) {
  const uint64_t high = (m >> 32) * factor;
  const uint64_t low = (m & 0xFFFFFFFFu) * factor + (uint64_t{1} << (shift - 1));
  if (shift <= 32) return (high << (32 - shift)) + (low >> shift);
  return (high + (low >> 32)) >> (shift - 32);
}

// Digits whose quotient lies as close as it can to a midpoint between two doubles, for
// one to eight decimals. With six decimals some of them round twice to another double
// than the quotient rounded once, so these cases reach where the roundings part.
TEST(DecimalRule, QuotientsNearestTheMidpointsReadByTheExtendedRule) {
  std::mt19937_64 random(5);
  int parted_with_six_decimals = 0;
  for (int decimals = 1; decimals <= 8; ++decimals) {
    uint64_t power = 1;
    for (int k = 0; k < decimals; ++k) power *= 10;
    for (int trial = 0; trial < 200000; ++trial) {
      // A midpoint m = M x 2^-shift (M odd, 54 bits) below 2^53 / 10^decimals, and the
      // digits nearest m x 10^decimals, 49 to 53 bits of them.
      const uint64_t midpoint = ((uint64_t{1} << 53) | random() | 1) & ((uint64_t{1} << 54) - 1);
      const int shift = 1 + BitWidth(power) + static_cast<int>(random() % 5);
      const uint64_t digits = NearestProductOverPowerOfTwo(midpoint, power, shift);
      const double expected = RuleInExtended(digits, decimals);
      ASSERT_EQ(Bits(Read(digits, decimals)), Bits(expected)) << digits << "e-" << decimals;
      const double once = static_cast<double>(digits) / static_cast<double>(power);
      if (decimals == 6 && Bits(once) != Bits(expected)) ++parted_with_six_decimals;
    }
  }
  EXPECT_GT(parted_with_six_decimals, 0);
}

// Zero keeps its sign, whole numbers stay whole, and digits beyond 2^53 still round by
// the rule.
TEST(DecimalRule, EdgesOfTheOneDivisionPath) {
  EXPECT_EQ(Bits(Read(0, 3, true)), Bits(-0.0));
  EXPECT_EQ(Bits(Read(0, 0)), Bits(0.0));
  EXPECT_EQ(Read(123456, 0), 123456.0);
  for (const uint64_t digits :
       {(uint64_t{1} << 53) - 1, uint64_t{1} << 53, (uint64_t{1} << 53) + 1,
        (uint64_t{1} << 53) + 3, UINT64_MAX, uint64_t{9999999999999999999u}}) {
    for (int decimals = 0; decimals <= 5; ++decimals) {
      EXPECT_EQ(Bits(Read(digits, decimals)), Bits(RuleInExtended(digits, decimals)))
          << digits << "e-" << decimals;
    }
  }
}

}  // namespace

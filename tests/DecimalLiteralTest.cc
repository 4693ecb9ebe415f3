/*
 * Compares parsed decimal literals bit for bit with values computed in extended arithmetic, and
 * checks that text which is malformed or out of range yields no value instead of an approximate
 * one.
 */
#include "platform/DecimalLiteral.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ExtendedFormat.h"
#include "platform/PowersOfTen.h"

namespace Quorvane {
namespace {

// Both integers fit the 64-bit significand exactly, so the division is the only rounding and gives
// the nearest value.
Extended Quotient(int64_t dividend, int64_t divisor) {
  return Extended::FromInt64(dividend) / Extended::FromInt64(divisor);
}

// Comparing the sign and exponent bits tells -0 from 0, which a numeric comparison would treat as
// equal.
bool SameBits(Extended a, Extended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

TEST(DecimalLiteralTest, ParsesToTheNearestValue) {
  const struct {
    const char* Text;
    Extended Expected;
  } cases[] = {
      {"0", Extended()},
      {"-0", Extended::FromBits(ExtendedFormat::SignMask, 0)},
      {"1193180", Extended::FromInt64(1193180)},
      {"+1200", Extended::FromInt64(1200)},
      {"0.00083809651519469", Quotient(83809651519469, 100000000000000000)},
      {"0.5", Quotient(1, 2)},
      {"-2.5e-3", Quotient(-25, 10000)},
      {"1E3", Extended::FromInt64(1000)},
      {"12.500000000000000000000000", Quotient(25, 2)},  // trailing zeros need no room
      {"0.000000000000000000000000001", Extended::FromInt64(1) / ExactPowerOfTen(27)},
      {"9223372036854775807", Extended::FromInt64(9223372036854775807)},
  };
  for (const auto& row : cases) {
    const std::optional<Extended> parsed = ParseDecimalLiteral(row.Text);
    ASSERT_TRUE(parsed.has_value()) << row.Text;
    EXPECT_TRUE(SameBits(*parsed, row.Expected)) << row.Text;
  }
}

TEST(DecimalLiteralTest, RejectsWhatItCannotRoundOnce) {
  // The limits lie one step past accepted input: 9223372036854775808 is the largest int64_t plus
  // one, and 28 exceeds 27, the highest power of ten that 64 significant bits hold exactly.
  for (const char* text : {"", "-", ".", "1.2.3", "1e", "1e+", "0x10", "1,5", " 1", "1 ", "12a", "9223372036854775808",
                           "12345678901234567891", "1e28", "1e-28", "1e99999999"}) {
    EXPECT_FALSE(ParseDecimalLiteral(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace Quorvane

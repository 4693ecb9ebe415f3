#include "text/ValueText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/DecimalLiteral.h"
#include "platform/ExtendedFormat.h"
#include "platform/PowersOfTen.h"
#include "tests/support/ExactDecimal.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "tests/support/RoundingModel.h"
#include "tests/support/ValueTextReading.h"
#include "text/DecimalSeparator.h"

namespace Quorvane {
namespace {

namespace Format = ExtendedFormat;

Extended Integer(int64_t value) { return Extended::FromInt64(value); }
Extended Quotient(int64_t dividend, int64_t divisor) { return Integer(dividend) / Integer(divisor); }
// A tick and a measured time as the stopwatch makes them.
Extended TickAt(int64_t frequency) { return Quotient(1000, frequency); }
Extended CountsAt(int64_t counts, int64_t frequency) { return Integer(counts) * TickAt(frequency); }
Extended Literal(const char* text) { return ParseDecimalLiteral(text).value(); }
Extended Bits(uint16_t signExponent, uint64_t significand) { return Extended::FromBits(signExponent, significand); }

// Every test here starts from "." and leaves it so.
class ValueTextTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSeparator("."); }
  void TearDown() override { UseSeparator("."); }
  static void UseSeparator(const char* symbol) {
    Testing::TRegionalSettingsDouble settings(symbol);
    LoadDecimalSeparator();
  }
};

struct TTextCase {
  const char* Name;
  Extended Value;
  const char* Text;
};

TEST_F(ValueTextTest, TableOfValues) {
  const TTextCase cases[] = {
      {"zero", Integer(0), "0"},
      {"negative zero", Bits(Format::SignMask, 0), "0"},
      {"frequency 1193180", Integer(1193180), "1193180"},
      {"tick at 1193180: 15th digit rounds up to a dropped zero", TickAt(1193180), "0.00083809651519469"},
      {"tick at 3579545: 15 significant digits", TickAt(3579545), "0.000279365114840015"},
      {"tick at 10 MHz: smallest positional magnitude", TickAt(10000000), "0.0001"},
      {"tick at 14318180: below 0.0001 is scientific", TickAt(14318180), "6.98412787100036E-5"},
      {"tick at 2.5 GHz: one digit, no separator", TickAt(2500000000), "4E-7"},
      {"typical lap of the self-test", CountsAt(357955, 3579545), "100.000139682557"},
      {"exactly 100 ms", CountsAt(1000000, 10000000), "100"},
      {"negative measured time", CountsAt(-3, 1193180), "-0.00251428954558407"},
      {"18-digit intermediate ends in 500: 15th digit goes up", TickAt(1000570), "0.000999430324714913"},
      {"scaled product rounds to ...499.5, then ties to even", CountsAt(7409581, 1193180), "6209.94401515279"},
      {"1000 / 3", Quotient(1000, 3), "333.333333333333"},
      {"2 / 3", Quotient(2, 3), "0.666666666666667"},
      {"E = 0: one zero before the separator", Literal("0.5"), "0.5"},
      {"zeros filled in up to E digits", Integer(1200), "1200"},
      {"rounding carries into the positional range", Literal("0.00009999999999999996"), "0.0001"},
      {"just below 0.0001", Literal("0.000099999999999999"), "9.9999999999999E-5"},
      {"negative scientific", Literal("-0.00001234"), "-1.234E-5"},
      {"carry adds a digit", Literal("99999.99999999999"), "100000"},
      {"largest integral positional text", Integer(999999999999999), "999999999999999"},
      {"rounds up to 10^15: scientific", Literal("999999999999999.5"), "1E15"},
      {"rounded last digit", Literal("123456789012345.6"), "123456789012346"},
      {"exact tie at the 16th digit goes up", Integer(1000000000000005), "1.00000000000001E15"},
      {"ties go away from zero", Integer(-1000000000000005), "-1.00000000000001E15"},
      {"scaled by 10^-1, ...499.5 becomes ...500", Integer(1000000000000004995), "1.00000000000001E18"},
      {"largest frequency", Integer(std::numeric_limits<int64_t>::max()), "9.22337203685478E18"},
      {"10^20", Literal("1e20"), "1E20"},
      {"positive infinity", Bits(Format::ExponentMask, Format::IntegerBit), "INF"},
      {"negative infinity", Bits(Format::SignMask | Format::ExponentMask, Format::IntegerBit), "-INF"},
      {"pseudo-infinity without the leading bit", Bits(Format::ExponentMask, 0), "INF"},
      {"quiet NaN", Bits(Format::ExponentMask, Format::IntegerBit | Format::QuietBit), "NAN"},
      {"negative NaN has no sign", Bits(Format::DefaultNaNSignExponent, Format::DefaultNaNSignificand), "NAN"},
      {"signalling NaN", Bits(Format::ExponentMask, Format::IntegerBit | 1), "NAN"},
      {"denormal is written as zero", Bits(0, 1), "0"},
      {"pseudo-zero unnormal", Bits(Format::ExponentBias, 0), "0"},
      {"unnormal 1.5 written as its value",
       Bits(Format::ExponentBias + 1, Format::IntegerBit >> 1 | Format::IntegerBit >> 2), "1.5"},
      {"smallest normal, negative: the longest text", Bits(Format::SignMask | 1, Format::IntegerBit),
       "-3.36210314311209E-4932"},
  };
  for (const TTextCase& row : cases) {
    EXPECT_EQ(ValueText(row.Value), row.Text) << row.Name;
  }
}

TEST_F(ValueTextTest, CommaSeparatorAppearsOnlyBeforeAFraction) {
  UseSeparator(",");
  EXPECT_EQ(ValueText(Quotient(1000, 3)), "333,333333333333");
  EXPECT_EQ(ValueText(TickAt(14318180)), "6,98412787100036E-5");
  EXPECT_EQ(ValueText(Integer(1193180)), "1193180");
  EXPECT_EQ(ValueText(Literal("1e15")), "1E15");
  EXPECT_EQ(ValueText(TickAt(2500000000)), "4E-7");
}

// Around every power of ten, where the decimal exponent changes, the
// nearest value and its neighbours all print as that power.
TEST_F(ValueTextTest, NeighboursOfPowersOfTenPrintAsThePower) {
  for (int k = -40; k <= 60; ++k) {
    const Extended power = ScaleByPowerOfTen(Integer(1), k);
    const std::string expected = ValueText(power);
    const std::string shown = k >= 0 && k <= 14  ? "1" + std::string(static_cast<std::size_t>(k), '0')
                              : k >= -4 && k < 0 ? "0." + std::string(static_cast<std::size_t>(-k - 1), '0') + "1"
                                                 : "1E" + std::to_string(k);
    EXPECT_EQ(expected, shown) << "10^" << k;
    for (const int64_t step : {-1, 1}) {
      const Extended neighbour = Bits(power.SignExponent(), power.Significand() + static_cast<uint64_t>(step));
      EXPECT_EQ(ValueText(neighbour), expected) << "10^" << k << " " << step << " ulp";
    }
  }
}

// The text read back, with its grammar checked, and held against the exact
// value: within one unit of its 15th significant digit.
bool IsCloseToExact(const std::string& text, const Testing::TExactDecimal& exact) {
  const std::optional<Testing::TValueTextReading> shown = Testing::ReadValueText(text, '.');
  return shown && Testing::IsWithinOneUnitOfTheFifteenthDigit(*shown, exact);
}

// Beyond 10^27 the power of ten is inexact; there the text must still be
// within one unit of the 15th digit of the exact value, over the whole range.
TEST_F(ValueTextTest, PowersOfTwoOverTheWholeRangeAreWithinOneUnitOfTheFifteenthDigit) {
  const int lowest = 1 - Format::ExponentBias;
  const int highest = Format::ExponentBias;
  const std::vector<Testing::TExactDecimal> exact = Testing::PowersOfTwo(lowest, highest, 18);
  int failures = 0;
  for (int b = lowest; b <= highest && failures < 5; ++b) {
    const std::string text = ValueText(Bits(static_cast<uint16_t>(Format::ExponentBias + b), Format::IntegerBit));
    const Testing::TExactDecimal& reference = exact[static_cast<std::size_t>(b - lowest)];
    if (!IsCloseToExact(text, reference) || text.size() > MaxValueTextLength) {
      ++failures;
      ADD_FAILURE() << "2^" << b << " shown as " << text << ", exact 0." << reference.Digits << "E"
                    << reference.Exponent;
    }
  }
}

TEST_F(ValueTextTest, RandomPatternsStayWithinTheLengthAndCloseToExact) {
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 100; ++i) {
    const auto signExponent = static_cast<uint16_t>(random() % (Format::SignMask | Format::ExponentMask));
    const uint64_t significand = random() | Format::IntegerBit;
    if (Format::ExponentField(signExponent) == 0 || Format::ExponentField(signExponent) == Format::ExponentMask)
      continue;
    const std::string text = ValueText(Bits(signExponent, significand));
    ASSERT_LE(text.size(), MaxValueTextLength) << text;
    EXPECT_EQ(text[0] == '-', Format::SignBit(signExponent)) << text;
    const Testing::TExactDecimal exact = Testing::ExactDecimalOf(signExponent, significand);
    EXPECT_TRUE(IsCloseToExact(text, exact))
        << text << " vs exact 0." << exact.Digits.substr(0, 20) << "E" << exact.Exponent;
  }
}

// The digits against the exact model of both roundings: the scaled value
// rounded once to extended, then to 18 digits to nearest-even, then to 15
// half up. Rounding the exact value directly, or the two steps in the other
// order, or ties the other way, all differ from it somewhere below.
class ValueTextRoundingTest : public ValueTextTest {
 protected:
  // Checks the value and its neighbours up to reach units in the last place.
  void ExpectModelledDigitsAround(Extended value, int reach) {
    for (int step = -reach; step <= reach; ++step) {
      const uint64_t significand = value.Significand() + static_cast<uint64_t>(step);
      if ((significand & Format::IntegerBit) == 0) continue;
      ExpectModelledDigits(Bits(value.SignExponent(), significand));
    }
  }

  void ExpectModelledDigits(Extended value) {
    const Testing::TExactDecimal exact = Testing::ExactDecimalOf(value.SignExponent(), value.Significand());
    if (exact.Exponent < Testing::LowestModelledExponent || exact.Exponent > Testing::HighestModelledExponent) return;
    ++FChecked;
    const Testing::TRoundedDigits expected = Testing::RoundTwice(exact);
    const std::string text = ValueText(value);
    const std::optional<Testing::TValueTextReading> shown = Testing::ReadValueText(text, '.');
    const bool same = shown && shown->Negative == exact.Negative &&
                      Testing::TRoundedDigits{shown->Digits, shown->Exponent} == expected;
    if (!same && ++FFailures <= MaxReportedFailures) {
      ADD_FAILURE() << text << " for exact 0." << exact.Digits.substr(0, 24) << "E" << exact.Exponent << ", modelled 0."
                    << expected.Digits << "E" << expected.Exponent;
    }
  }

  static constexpr int MaxReportedFailures = 5;
  int FChecked = 0;
  int FFailures = 0;
};

// Values whose scaled form lies near a tie: at the 16th digit (18 digits
// ending in 500, or in 499 with a half that rounds up into 500) and at the
// 18th (an integer and a half), in both scaling directions and across the
// positional and scientific ranges.
TEST_F(ValueTextRoundingTest, NearTiesAtTheSixteenthAndEighteenthDigits) {
  std::mt19937_64 random(0x51CE'7AB1'E000'0018);
  constexpr uint64_t TenTo14 = 100'000'000'000'000;
  for (const int exponent : {-9, -4, -3, -1, 0, 1, 7, 15, 16, 18, 19, 25, 44}) {
    for (int draw = 0; draw < 4; ++draw) {
      const uint64_t fifteen = TenTo14 + random() % (9 * TenTo14);
      const uint64_t eighteen = fifteen * 1000 + random() % 1000;
      // Twice the scaled value aimed at, so that a half is an integer.
      for (const uint64_t twice :
           {2 * (fifteen * 1000 + 500), 2 * (fifteen * 1000 + 499) + 1, 2 * (fifteen * 1000 + 499), 2 * eighteen + 1}) {
        const Extended aimed = ScaleByPowerOfTen(Integer(static_cast<int64_t>(twice)) / Integer(2), exponent - 18);
        ExpectModelledDigitsAround(aimed, 24);
      }
    }
  }
  EXPECT_GT(FChecked, 0);
}

TEST_F(ValueTextRoundingTest, RandomValuesInTheRangeOfOneExactPower) {
  std::mt19937_64 random(0x0DD5'EED5'0F0A'11E5);
  // 2^-34 to 2^148 covers the modelled decimal exponents and a little more.
  for (int i = 0; i < 20'000; ++i) {
    const int binaryExponent = -34 + static_cast<int>(random() % 183);
    const uint16_t sign = (random() & 1) != 0 ? Format::SignMask : 0;
    ExpectModelledDigits(
        Bits(static_cast<uint16_t>(sign | (Format::ExponentBias + binaryExponent)), random() | Format::IntegerBit));
  }
  EXPECT_GT(FChecked, 10'000);
}

TEST(IntegerTextTest, SignedDecimalWithoutGrouping) {
  const struct {
    int32_t Value;
    const char* Text;
  } cases[] = {{0, "0"},
               {9, "9"},
               {-12, "-12"},
               {1234567, "1234567"},
               {std::numeric_limits<int32_t>::max(), "2147483647"},
               {std::numeric_limits<int32_t>::min(), "-2147483648"}};
  for (const auto& row : cases) EXPECT_EQ(IntegerText(row.Value), row.Text) << row.Value;
}

}  // namespace
}  // namespace Quorvane

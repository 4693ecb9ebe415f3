#include "text/ValueText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/ExtendedFormat.h"
#include "tests/support/ExactDecimal.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "platform/DecimalLiteral.h"
#include "text/DecimalSeparator.h"
#include "platform/PowersOfTen.h"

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
      {"unnormal 1.5 written as its value", Bits(Format::ExponentBias + 1, Format::IntegerBit >> 1 | Format::IntegerBit >> 2),
       "1.5"},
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
    const std::string shown = k >= 0 && k <= 14 ? "1" + std::string(static_cast<std::size_t>(k), '0')
                              : k >= -4 && k < 0 ? "0." + std::string(static_cast<std::size_t>(-k - 1), '0') + "1"
                                                 : "1E" + std::to_string(k);
    EXPECT_EQ(expected, shown) << "10^" << k;
    for (const int64_t step : {-1, 1}) {
      const Extended neighbour = Bits(power.SignExponent(), power.Significand() + static_cast<uint64_t>(step));
      EXPECT_EQ(ValueText(neighbour), expected) << "10^" << k << " " << step << " ulp";
    }
  }
}

// The digits and decimal exponent a value text shows, read back.
struct TShownDigits {
  std::string Digits;
  int Exponent;  // value = 0.Digits * 10^Exponent
};

TShownDigits ReadBack(const std::string& text) {
  TShownDigits shown{"", 0};
  int pointAt = -1;
  std::size_t at = text[0] == '-' ? 1 : 0;
  int leadingZeros = 0;
  for (; at < text.size() && text[at] != 'E'; ++at) {
    if (text[at] == '.') {
      pointAt = static_cast<int>(shown.Digits.size());
      continue;
    }
    if (shown.Digits.empty() && text[at] == '0') {
      if (pointAt >= 0) ++leadingZeros;
      continue;
    }
    shown.Digits += text[at];
  }
  const int integerDigits = pointAt >= 0 ? pointAt : static_cast<int>(shown.Digits.size());
  shown.Exponent = integerDigits - leadingZeros;
  if (at < text.size()) shown.Exponent = std::stoi(text.substr(at + 1)) + 1;
  return shown;
}

// |shown - exact| in thousandths of a unit of the exact value's 15th digit.
int64_t DistanceInThousandthsOfTheFifteenthDigit(const TShownDigits& shown, const Testing::TExactDecimal& exact) {
  auto scaled = [](std::string digits, int shift) {
    digits.resize(18 + static_cast<std::size_t>(shift), '0');
    return std::stoll(digits.substr(0, 18));
  };
  const int shift = shown.Exponent - exact.Exponent;  // 0, or 1 after a carry
  const int64_t shownUnits = scaled(shown.Digits, 0) * (shift == 1 ? 10 : 1);
  const int64_t exactUnits = scaled(exact.Digits, 0);
  return shownUnits > exactUnits ? shownUnits - exactUnits : exactUnits - shownUnits;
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
    const TShownDigits shown = ReadBack(text);
    const bool close = shown.Exponent - reference.Exponent <= 1 && shown.Exponent >= reference.Exponent &&
                       DistanceInThousandthsOfTheFifteenthDigit(shown, reference) <= 1000;
    if (!close || text.size() > MaxValueTextLength) {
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
    const TShownDigits shown = ReadBack(text);
    EXPECT_TRUE(shown.Exponent >= exact.Exponent && shown.Exponent <= exact.Exponent + 1 &&
                DistanceInThousandthsOfTheFifteenthDigit(shown, exact) <= 1000)
        << text << " vs exact 0." << exact.Digits.substr(0, 20) << "E" << exact.Exponent;
  }
}

TEST(IntegerTextTest, SignedDecimalWithoutGrouping) {
  const struct {
    int32_t Value;
    const char* Text;
  } cases[] = {{0, "0"}, {9, "9"}, {-12, "-12"}, {1234567, "1234567"},
               {std::numeric_limits<int32_t>::max(), "2147483647"},
               {std::numeric_limits<int32_t>::min(), "-2147483648"}};
  for (const auto& row : cases) EXPECT_EQ(IntegerText(row.Value), row.Text) << row.Value;
}

}  // namespace
}  // namespace Quorvane

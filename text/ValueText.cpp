#include "text/ValueText.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/ExtendedFormat.h"
#include "text/DecimalSeparator.h"
#include "text/PowersOfTen.h"

namespace Quorvane {

namespace {

namespace Format = ExtendedFormat;

constexpr uint64_t TenTo15 = 1'000'000'000'000'000;
constexpr uint64_t TenTo17 = 100'000'000'000'000'000;
constexpr uint64_t TenTo18 = 1'000'000'000'000'000'000;

// Eighteen intermediate digits: the most that an extended value, with its
// 64-bit significand, fixes in decimal (2^64 is about 1.8e19).
constexpr int IntermediateDigits = 18;
// Fifteen are shown, and the power of ten in scientific form: positional
// exactly for decimal exponents -3 <= E <= 15.
constexpr int ShownDigits = 15;
constexpr int SmallestPositionalExponent = -3;

// "00" to "99": two digits per division.
constexpr std::array<char, 200> DigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the decimal digits of value ending just before end; returns where
// they begin.
char* WriteDigitsBackwards(uint64_t value, char* end) {
  while (value >= 100) {
    end -= 2;
    std::copy_n(&DigitPairs[2 * (value % 100)], 2, end);
    value /= 100;
  }
  if (value >= 10) {
    end -= 2;
    std::copy_n(&DigitPairs[2 * value], 2, end);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// The digits of a finite non-zero value: the significant digits, without
// trailing zeros, and the decimal exponent E with value = 0.d1d2... * 10^E.
struct TDigits {
  uint64_t Significant;  // 1 to 15 digits, last one non-zero
  int Exponent;
};

// An integral extended value below 2^64 as an integer.
uint64_t IntegerOf(Extended integral) {
  const int shift = Format::ExponentBias + Format::SignificandBits - 1 -
                    Format::ExponentField(integral.SignExponent());
  return integral.Significand() >> shift;
}

// |v| * 10^(18 - E), rounded once to extended and then to an integer,
// ties to even.
uint64_t ScaledToEighteenDigits(Extended magnitude, int decimalExponent) {
  return IntegerOf(ScaleByPowerOfTen(magnitude, IntermediateDigits - decimalExponent).RoundToInteger());
}

// binaryExponent: 2^binaryExponent <= |v| < 2^(binaryExponent + 1).
TDigits DigitsOf(Extended magnitude, int binaryExponent) {
  // floor(b * log10(2)) is (b * 1292913986) >> 32 for every |b| <= 16500
  // (checked against exact powers by a test); so 10^(E-1) <= |v| holds for
  // this E, and the true E is it or the next one.
  int decimalExponent = static_cast<int>((int64_t{binaryExponent} * 1292913986) >> 32) + 1;
  uint64_t scaled = ScaledToEighteenDigits(magnitude, decimalExponent);
  if (scaled > TenTo18) scaled = ScaledToEighteenDigits(magnitude, ++decimalExponent);
  // With an exact power the result now lies in [10^17, 10^18]. A power
  // beyond 10^27 is inexact and can leave it a few units outside, where the
  // clamp changes less than one unit of the fifteenth digit.
  scaled = std::clamp(scaled, TenTo17, TenTo18);
  if (scaled == TenTo18) {
    scaled = TenTo17;
    ++decimalExponent;
  }
  // Eighteen digits to fifteen, half up; the 17th and 18th are not looked at.
  uint64_t significant = scaled / 1000;
  if ((scaled / 100) % 10 >= 5) ++significant;
  if (significant == TenTo15) {
    significant = 1;
    ++decimalExponent;
  }
  while (significant % 10 == 0) significant /= 10;
  return {significant, decimalExponent};
}

// Lays out the digits positionally or in scientific form.
std::string LayOut(bool negative, TDigits digits) {
  std::array<char, ShownDigits> digitText;
  const char* const digitsEnd = digitText.data() + digitText.size();
  const char* const first = WriteDigitsBackwards(digits.Significant, digitText.data() + digitText.size());
  const int count = static_cast<int>(digitsEnd - first);
  const int exponent = digits.Exponent;
  const char separator = DecimalSeparator();

  std::array<char, MaxValueTextLength> text;
  char* out = text.data();
  if (negative) *out++ = '-';
  if (exponent > ShownDigits || exponent < SmallestPositionalExponent) {
    *out++ = first[0];
    if (count > 1) {
      *out++ = separator;
      out = std::copy(first + 1, digitsEnd, out);
    }
    *out++ = 'E';
    const int power = exponent - 1;
    if (power < 0) *out++ = '-';
    std::array<char, 8> powerText;
    const char* const powerEnd = powerText.data() + powerText.size();
    const char* const powerFirst =
        WriteDigitsBackwards(static_cast<uint64_t>(power < 0 ? -power : power), powerText.data() + powerText.size());
    out = std::copy(powerFirst, powerEnd, out);
  } else if (exponent >= 1) {
    const int whole = std::min(count, exponent);
    out = std::copy(first, first + whole, out);
    out = std::fill_n(out, exponent - whole, '0');
    if (count > exponent) {
      *out++ = separator;
      out = std::copy(first + exponent, digitsEnd, out);
    }
  } else {
    *out++ = '0';
    *out++ = separator;
    out = std::fill_n(out, -exponent, '0');
    out = std::copy(first, digitsEnd, out);
  }
  return std::string(text.data(), out);
}

}  // namespace

std::string ValueText(Extended value) {
  const uint16_t signExponent = value.SignExponent();
  const uint16_t field = Format::ExponentField(signExponent);
  uint64_t significand = value.Significand();
  if (field == Format::ExponentMask) {
    const bool infinity = significand == Format::IntegerBit || (significand & Format::IntegerBit) == 0;
    if (!infinity) return "NAN";
    return Format::SignBit(signExponent) ? "-INF" : "INF";
  }
  // Zeros, denormals and an unnormal without any bit (a pseudo-zero).
  if (field == 0 || significand == 0) return "0";

  // An unnormal (integer bit clear) is written as the number its bits
  // denote; arithmetic would reject it, so it is normalised first, into the
  // denormal range where its value lies below the normal one.
  int binaryExponent = field - Format::ExponentBias;
  uint16_t magnitudeField = field;
  if ((significand & Format::IntegerBit) == 0) {
    const int shift = std::countl_zero(significand);
    binaryExponent -= shift;
    const int available = shift < field ? shift : field - 1;
    significand <<= available;
    magnitudeField = shift < field ? static_cast<uint16_t>(field - shift) : uint16_t{0};
  }
  const Extended magnitude = Extended::FromBits(magnitudeField, significand);
  return LayOut(Format::SignBit(signExponent), DigitsOf(magnitude, binaryExponent));
}

std::string IntegerText(int32_t value) {
  std::array<char, 11> text;  // "-2147483648"
  char* const end = text.data() + text.size();
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char* first = WriteDigitsBackwards(magnitude, end);
  if (value < 0) *--first = '-';
  return std::string(first, end);
}

}  // namespace Quorvane

#include "text/ValueText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/ExtendedFormat.h"
#include "platform/PowersOfTen.h"
#include "text/DecimalSeparator.h"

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

void WritePair(uint32_t value, char* at) { std::memcpy(at, &DigitPairs[2 * value], 2); }

// Writes the decimal digits of value ending just before end; returns where
// they begin. For the integer text and the exponent.
char* WriteDigitsBackwards(uint64_t value, char* end) {
  while (value >= 100) {
    end -= 2;
    WritePair(static_cast<uint32_t>(value % 100), end);
    value /= 100;
  }
  if (value >= 10) {
    end -= 2;
    WritePair(static_cast<uint32_t>(value), end);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// Room after the text for fixed-size copies that run past its end: a copy
// of a known 16 bytes is a pair of moves, a copy of a variable length a call.
constexpr std::size_t CopySlack = 16;

// The digits of a finite non-zero value: value = 0.d1d2... * 10^Exponent.
struct TDigits {
  // d1 to d15, then filler; the digits after Count are zeros.
  std::array<char, ShownDigits + CopySlack + 1> Text;
  int Count;  // significant digits, without trailing zeros: 1 to 15
  int Exponent;
};

// The fifteen digits of 10^14 <= value < 10^15, as two independent halves.
void WriteFifteenDigits(uint64_t value, char* at) {
  const auto high = static_cast<uint32_t>(value / 100'000'000);  // seven digits
  const auto low = static_cast<uint32_t>(value % 100'000'000);   // eight digits
  at[0] = static_cast<char>('0' + high / 1'000'000);
  WritePair(high / 10'000 % 100, at + 1);
  WritePair(high / 100 % 100, at + 3);
  WritePair(high % 100, at + 5);
  WritePair(low / 1'000'000, at + 7);
  WritePair(low / 10'000 % 100, at + 9);
  WritePair(low / 100 % 100, at + 11);
  WritePair(low % 100, at + 13);
}

// |v| * 10^(18 - E), rounded once to extended and then to an integer,
// ties to even.
template <class TValue>
uint64_t ScaledToEighteenDigits(TValue magnitude, int decimalExponent) {
  return static_cast<uint64_t>(ScaleByPowerOfTen(magnitude, IntermediateDigits - decimalExponent).RoundToInt64());
}

// binaryExponent: 2^binaryExponent <= |v| < 2^(binaryExponent + 1).
template <class TValue>
TDigits DigitsOf(TValue magnitude, int binaryExponent) {
  // floor(b * log10(2)) is (b * 1292913986) >> 32 for every |b| <= 16500
  // (the powers-of-two test covers the whole range). Taken for b + 1 it
  // gives an E with |v| < 10^E, one above the true E at most, so the scaled
  // value stays within 10^18 and fits int64. When it falls below 10^17 the
  // true E is the one below. When it reaches 10^17 only by rounding, the
  // true E's eighteen digits would have been 10^18 - 5 or more, which the
  // rounding to fifteen turns into the same "1" one place up: either way
  // the digits are those of the exact E.
  int decimalExponent = static_cast<int>((int64_t{binaryExponent + 1} * 1292913986) >> 32) + 1;
  uint64_t scaled = ScaledToEighteenDigits(magnitude, decimalExponent);
  if (scaled < TenTo17) scaled = ScaledToEighteenDigits(magnitude, --decimalExponent);
  // With an exact power the result now lies in [10^17, 10^18]. A power
  // beyond 10^27 is inexact and can leave it a few units outside, where the
  // clamp changes less than one unit of the fifteenth digit.
  scaled = std::clamp(scaled, TenTo17, TenTo18);
  // Eighteen digits to fifteen, half up; the 17th and 18th are not looked
  // at. Both 10^18 and a carry out of fifteen nines become 10^14, one
  // decimal place up.
  uint64_t fifteen = scaled / 1000 + ((scaled / 100) % 10 >= 5 ? 1 : 0);
  if (fifteen == TenTo15) {
    fifteen = TenTo15 / 10;
    ++decimalExponent;
  }
  TDigits digits;
  WriteFifteenDigits(fifteen, digits.Text.data());
  int count = ShownDigits;
  while (digits.Text[static_cast<std::size_t>(count - 1)] == '0') --count;
  digits.Count = count;
  digits.Exponent = decimalExponent;
  return digits;
}

// Lays out the digits positionally or in scientific form.
std::string LayOut(bool negative, const TDigits& digits) {
  std::array<char, MaxValueTextLength + CopySlack> text;
  char* out = text.data();
  *out = '-';
  out += negative ? 1 : 0;
  const char separator = DecimalSeparator();
  const char* const first = digits.Text.data();
  const int count = digits.Count;
  const int exponent = digits.Exponent;
  if (exponent > ShownDigits || exponent < SmallestPositionalExponent) {
    out[0] = first[0];
    out[1] = separator;
    std::memcpy(out + 2, first + 1, ShownDigits);
    out += count > 1 ? count + 1 : 1;
    *out++ = 'E';
    const int power = exponent - 1;
    *out = '-';
    out += power < 0 ? 1 : 0;
    std::array<char, 8> powerText;
    const char* const powerEnd = powerText.data() + powerText.size();
    const char* const powerFirst =
        WriteDigitsBackwards(static_cast<uint64_t>(power < 0 ? -power : power), powerText.data() + powerText.size());
    out = std::copy(powerFirst, powerEnd, out);
  } else if (exponent >= 1) {
    // The digits beyond count are zeros, so E places of them fill the whole part.
    std::memcpy(out, first, ShownDigits);
    if (count > exponent) {
      out[exponent] = separator;
      std::memcpy(out + exponent + 1, first + exponent, ShownDigits);
      out += count + 1;
    } else {
      out += exponent;
    }
  } else {
    std::memcpy(out, "0.000", 5);  // at most three zeros follow the separator
    out[1] = separator;
    out += 2 - exponent;
    std::memcpy(out, first, ShownDigits);
    out += count;
  }
  return std::string(text.data(), out);
}

}  // namespace

template <class TValue>
std::string ValueTextIn(TValue value) {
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

  int binaryExponent = field - Format::ExponentBias;
  TValue magnitude = value.Abs();
  if ((significand & Format::IntegerBit) == 0) {
    // An unnormal is written as the number its bits denote; arithmetic
    // would reject it, so it is normalised first, into the denormal range
    // where its value lies below the normal one.
    const int shift = std::countl_zero(significand);
    binaryExponent -= shift;
    const bool fits = shift < field;
    significand <<= fits ? shift : field - 1;
    magnitude = TValue::FromBits(fits ? static_cast<uint16_t>(field - shift) : uint16_t{0}, significand);
  }
  return LayOut(Format::SignBit(signExponent), DigitsOf(magnitude, binaryExponent));
}

template std::string ValueTextIn(TSoftExtended);
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
template std::string ValueTextIn(TNativeExtended);
#endif

std::string ValueText(Extended value) { return ValueTextIn(value); }

std::string IntegerText(int32_t value) {
  std::array<char, 11> text;  // "-2147483648"
  char* const end = text.data() + text.size();
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char* first = WriteDigitsBackwards(magnitude, end);
  if (value < 0) *--first = '-';
  return std::string(first, end);
}

}  // namespace Quorvane

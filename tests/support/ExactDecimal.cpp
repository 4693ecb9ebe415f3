#include "tests/support/ExactDecimal.h"

#include <algorithm>
#include <vector>

#include "platform/ExtendedFormat.h"

namespace Quorvane::Testing {

namespace {

// A non-negative integer in base 10^9, least significant limb first.
class TBigInteger {
 public:
  explicit TBigInteger(uint64_t value) {
    do {
      FLimbs.push_back(static_cast<uint32_t>(value % Base));
      value /= Base;
    } while (value != 0);
  }

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : FLimbs) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product % Base);
      carry = product / Base;
    }
    while (carry != 0) {
      FLimbs.push_back(static_cast<uint32_t>(carry % Base));
      carry /= Base;
    }
  }

  // factor^count, applied in the largest steps that fit a limb product.
  void MultiplyByPower(uint32_t factor, int count, uint32_t stepFactor, int stepCount) {
    for (; count >= stepCount; count -= stepCount) MultiplyBy(stepFactor);
    for (; count > 0; --count) MultiplyBy(factor);
  }

  int DigitCount() const {
    return static_cast<int>(std::to_string(FLimbs.back()).size() + 9 * (FLimbs.size() - 1));
  }

  // The decimal digits, or only the leading ones.
  std::string Decimal(std::size_t limit = std::string::npos) const {
    std::string text = std::to_string(FLimbs.back());
    for (auto limb = FLimbs.rbegin() + 1; limb != FLimbs.rend() && text.size() < limit; ++limb) {
      const std::string part = std::to_string(*limb);
      text.append(9 - part.size(), '0');
      text += part;
    }
    if (text.size() > limit) text.resize(limit);
    return text;
  }

 private:
  static constexpr uint64_t Base = 1'000'000'000;
  std::vector<uint32_t> FLimbs;
};

constexpr uint32_t TwoTo30 = uint32_t{1} << 30;
constexpr uint32_t FiveTo13 = 1'220'703'125;

}  // namespace

TExactDecimal ExactDecimalOf(uint16_t signExponent, uint64_t significand) {
  namespace Format = ExtendedFormat;
  TExactDecimal result;
  result.Negative = Format::SignBit(signExponent);
  if (significand == 0) return result;
  const int field = std::max<int>(Format::ExponentField(signExponent), 1);
  // value = significand * 2^power
  const int power = field - Format::ExponentBias - (Format::SignificandBits - 1);
  TBigInteger integer(significand);
  int decimalShift = 0;
  if (power >= 0) {
    integer.MultiplyByPower(2, power, TwoTo30, 30);
  } else {
    // significand * 2^-n = significand * 5^n / 10^n
    integer.MultiplyByPower(5, -power, FiveTo13, 13);
    decimalShift = power;
  }
  std::string digits = integer.Decimal();
  result.Exponent = static_cast<int>(digits.size()) + decimalShift;
  digits.erase(digits.find_last_not_of('0') + 1);
  result.Digits = std::move(digits);
  return result;
}

std::vector<TExactDecimal> PowersOfTwo(int lowest, int highest, std::size_t leadingDigits) {
  std::vector<TExactDecimal> powers(static_cast<std::size_t>(highest - lowest + 1));
  auto store = [&](int binaryExponent, const TBigInteger& integer, int decimalShift) {
    if (binaryExponent < lowest || binaryExponent > highest) return;
    TExactDecimal& power = powers[static_cast<std::size_t>(binaryExponent - lowest)];
    power.Digits = integer.Decimal(leadingDigits);
    power.Digits.erase(power.Digits.find_last_not_of('0') + 1);
    power.Exponent = integer.DigitCount() + decimalShift;
  };
  // 2^b = 2^b for b >= 0, and 5^n / 10^n for b = -n.
  TBigInteger twos(1);
  for (int b = 0; b <= highest; ++b, twos.MultiplyBy(2)) store(b, twos, 0);
  TBigInteger fives(5);
  for (int n = 1; -n >= lowest; ++n, fives.MultiplyBy(5)) store(-n, fives, -n);
  return powers;
}

}  // namespace Quorvane::Testing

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

  // The product with another, by long multiplication.
  void MultiplyBy(const TBigInteger& factor) {
    std::vector<uint32_t> product(FLimbs.size() + factor.FLimbs.size(), 0);
    for (std::size_t j = 0; j < factor.FLimbs.size(); ++j) {
      uint64_t carry = 0;
      for (std::size_t i = 0; i < FLimbs.size(); ++i) {
        // At most (Base - 1) + (Base - 1)^2 + (Base - 1) < 2^64.
        const uint64_t sum = product[i + j] + uint64_t{FLimbs[i]} * factor.FLimbs[j] + carry;
        product[i + j] = static_cast<uint32_t>(sum % Base);
        carry = sum / Base;
      }
      product[j + FLimbs.size()] = static_cast<uint32_t>(carry);
    }
    while (product.size() > 1 && product.back() == 0) product.pop_back();
    FLimbs = std::move(product);
  }

  int DigitCount() const { return static_cast<int>(std::to_string(FLimbs.back()).size() + 9 * (FLimbs.size() - 1)); }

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

// The powers of a factor in whole steps of factor^stepCount, each made once
// from the one before and kept:
// a value's expansion then costs a copy and a few passes, not the thousand
// steps that the smallest values would take afresh.
class TPowers {
 public:
  TPowers(uint32_t factor, int stepCount) : FFactor(factor), FStepCount(stepCount) {
    uint32_t step = 1;
    for (int i = 0; i < stepCount; ++i) step *= factor;
    FStep = step;
  }

  // factor^count.
  TBigInteger Power(int count) {
    const auto steps = static_cast<std::size_t>(count / FStepCount);
    while (FSteps.size() <= steps) {
      TBigInteger next = FSteps.back();
      next.MultiplyBy(FStep);
      FSteps.push_back(std::move(next));
    }
    TBigInteger power = FSteps[steps];
    for (int i = 0; i < count % FStepCount; ++i) power.MultiplyBy(FFactor);
    return power;
  }

 private:
  uint32_t FFactor;
  int FStepCount;
  uint32_t FStep;
  std::vector<TBigInteger> FSteps{TBigInteger(1)};
};

// Steps of 2^30 and 5^13, which fit the 32-bit factor of MultiplyBy.
TPowers& PowersOfTwoTable() {
  static TPowers powers(2, 30);
  return powers;
}
TPowers& PowersOfFiveTable() {
  static TPowers powers(5, 13);
  return powers;
}

}  // namespace

TExactDecimal ExactDecimalOf(uint16_t signExponent, uint64_t significand) {
  namespace Format = ExtendedFormat;
  TExactDecimal result;
  result.Negative = Format::SignBit(signExponent);
  if (significand == 0) return result;
  const int field = std::max<int>(Format::ExponentField(signExponent), 1);
  // value = significand * 2^power
  const int power = field - Format::ExponentBias - (Format::SignificandBits - 1);
  // significand * 2^-n = significand * 5^n / 10^n
  TBigInteger integer = power >= 0 ? PowersOfTwoTable().Power(power) : PowersOfFiveTable().Power(-power);
  integer.MultiplyBy(TBigInteger(significand));
  const int decimalShift = power >= 0 ? 0 : power;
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
  for (int n = 1; - n >= lowest; ++n, fives.MultiplyBy(5)) store(-n, fives, -n);
  return powers;
}

}  // namespace Quorvane::Testing

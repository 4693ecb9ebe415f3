// The value text's two roundings, worked out exactly from a value's exact
// decimal expansion: the scaled value rounded once to extended precision as
// a multiply or divide by an exact power of ten rounds it, then to an
// 18-digit integer to nearest, ties to even, then to 15 digits half up.
#pragma once

#include <string>

#include "platform/PowersOfTen.h"
#include "tests/support/ExactDecimal.h"

namespace Quorvane::Testing {

// The decimal exponents E whose scaling takes one exact power of ten: both
// 10^(18 - E) and 10^(17 - E), the power for an estimate of E one too high,
// lie within 10^-27 to 10^27. About 10^-10 <= |value| < 10^44.
inline constexpr int LowestModelledExponent = 18 - MaxExactPowerOfTen;
inline constexpr int HighestModelledExponent = 17 + MaxExactPowerOfTen;

struct TRoundedDigits {
  std::string Digits;  // 1 to 15 digits, no trailing zeros
  int Exponent = 0;    // value = 0.Digits * 10^Exponent

  friend bool operator==(const TRoundedDigits&, const TRoundedDigits&) = default;
};

// Precondition: exact is non-zero, with LowestModelledExponent <=
// exact.Exponent <= HighestModelledExponent.
TRoundedDigits RoundTwice(const TExactDecimal& exact);

}  // namespace Quorvane::Testing

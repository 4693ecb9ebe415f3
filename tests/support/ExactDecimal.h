// The exact decimal expansion of a finite extended value, by big-integer
// arithmetic: the reference the value text's rounding is checked against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Testing {

struct TExactDecimal {
  bool Negative = false;
  std::string Digits;  // every significant digit, no trailing zeros; empty for zero
  int Exponent = 0;    // value = 0.Digits * 10^Exponent
};

// Any finite pattern (exponent field below all ones), denormals included.
TExactDecimal ExactDecimalOf(uint16_t signExponent, uint64_t significand);

// 2^b for every b from lowest to highest, each truncated to its first
// leadingDigits digits (trailing zeros dropped), computed incrementally so
// that the whole exponent range takes a moment.
std::vector<TExactDecimal> PowersOfTwo(int lowest, int highest, std::size_t leadingDigits);

}  // namespace Quorvane::Testing

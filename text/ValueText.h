// The text of every number the window shows. ValueText writes an extended
// value with at most 15 significant digits, rounded twice (to 18 digits in
// extended arithmetic, then to 15 half up), positional from 0.0001 to below
// 10^15 and scientific outside, with the current decimal separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Extended.h"

namespace Quorvane {

// Sign, one digit, separator, 14 digits, "E", "-" and four exponent digits.
inline constexpr std::size_t MaxValueTextLength = 23;

std::string ValueText(Extended value);

// Plain signed decimal: "-12", "0", "-2147483648".
std::string IntegerText(int32_t value);

}  // namespace Quorvane

// The text of every number the window shows. ValueText writes an extended
// value with at most 15 significant digits, rounded twice (to 18 digits in
// extended arithmetic, then to 15 half up), positional from 0.0001 to below
// 10^15 and scientific outside, with the current decimal separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Extended.h"
#include "platform/SoftExtended.h"
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#include "platform/NativeExtended.h"
#endif

namespace Quorvane {

// Sign, one digit, separator, 14 digits, "E", "-" and four exponent digits.
inline constexpr std::size_t MaxValueTextLength = 23;

std::string ValueText(Extended value);

// The same text, worked out in the given 80-bit type whichever of them
// Extended names: TSoftExtended everywhere, TNativeExtended where the x87
// exists. So the emulation's texts can be set beside the hardware's in one
// program.
template <class TValue>
std::string ValueTextIn(TValue value);

// Plain signed decimal: "-12", "0", "-2147483648".
std::string IntegerText(int32_t value);

}  // namespace Quorvane

// Exact powers of ten in extended precision, and scaling by any power. Both
// work in either 80-bit type (TSoftExtended everywhere, TNativeExtended where
// the x87 exists), whichever of them Extended names.
#pragma once

#include "platform/Extended.h"

namespace Quorvane {

// 10^27 = 2^27 * 5^27 and 5^27 (about 7.45e18) still fits the 64-bit
// significand, while 5^28 needs 66 bits: so 10^27 is the largest power of
// ten the format holds exactly.
inline constexpr int MaxExactPowerOfTen = 27;

// 10^k exactly, for 0 <= k <= MaxExactPowerOfTen.
template <class TValue = Extended>
TValue ExactPowerOfTen(int k);

// value * 10^k. For |k| <= MaxExactPowerOfTen this is one multiplication (or,
// for k < 0, one division) by the exact power, rounded once. Beyond, the
// power is applied as several exact factors of 10^27 and a last exact one,
// each product or quotient rounded once: at most 184 steps over the whole
// range, a relative error below 2^-56, and no intermediate overflow, since
// each step moves the value towards the result.
template <class TValue>
TValue ScaleByPowerOfTen(TValue value, int k);

}  // namespace Quorvane

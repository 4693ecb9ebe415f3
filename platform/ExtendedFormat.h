// Facts of the 80-bit extended format, kept in one place for both the
// hardware wrapper and the emulation.
//
// Layout (little-endian, 10 bytes): a 64-bit significand with an explicit
// integer bit (bit 63), then 16 bits of sign (bit 15) and biased exponent
// (bits 0..14). Value of a normal number: (-1)^sign * significand * 2^(e - bias - 63).
// An exponent field of 0 holds zeros and denormals (value scaled as if the
// field were 1); all ones holds infinities (significand = integer bit only) and NaNs.
#pragma once

#include <cstdint>

namespace Quorvane::ExtendedFormat {

inline constexpr int SignificandBits = 64;
inline constexpr int ExponentBits = 15;
inline constexpr int ExponentBias = (1 << (ExponentBits - 1)) - 1;  // 16383
inline constexpr uint16_t ExponentMask = (1u << ExponentBits) - 1;  // 0x7FFF, also the infinity/NaN field
inline constexpr uint16_t SignMask = 1u << ExponentBits;            // 0x8000
inline constexpr uint64_t IntegerBit = uint64_t{1} << (SignificandBits - 1);
inline constexpr uint64_t QuietBit = IntegerBit >> 1;
// The NaN the x87 produces for an invalid operation ("real indefinite").
inline constexpr uint16_t DefaultNaNSignExponent = SignMask | ExponentMask;
inline constexpr uint64_t DefaultNaNSignificand = IntegerBit | QuietBit;

constexpr uint16_t ExponentField(uint16_t signExponent) { return signExponent & ExponentMask; }
constexpr bool SignBit(uint16_t signExponent) { return (signExponent & SignMask) != 0; }

}  // namespace Quorvane::ExtendedFormat

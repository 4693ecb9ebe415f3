// Exact software emulation of the x87 80-bit extended format: every
// operation rounds once to 64 significand bits, to nearest, ties to even,
// with gradual underflow, overflow to infinity and the x87's treatment of
// special operands, so that its results are bit-identical to the hardware.
// It backs Extended wherever long double is not the x87 type, and is built
// and tested on every platform.
#pragma once

#include <cstdint>

#include "platform/ExtendedFormat.h"

namespace Quorvane {

class TSoftExtended {
 public:
  constexpr TSoftExtended() = default;  // +0

  // Any 80-bit pattern, including denormals, NaNs and the x87's invalid
  // encodings (unnormals, pseudo-infinities), which operations treat as the
  // hardware does.
  static constexpr TSoftExtended FromBits(uint16_t signExponent, uint64_t significand) {
    TSoftExtended result;
    result.FSignExponent = signExponent;
    result.FSignificand = significand;
    return result;
  }
  // Exact: every signed 64-bit integer is representable.
  static TSoftExtended FromInt64(int64_t value);

  constexpr uint16_t SignExponent() const { return FSignExponent; }
  constexpr uint64_t Significand() const { return FSignificand; }

  // The same value with the sign bit clear.
  constexpr TSoftExtended Abs() const { return FromBits(FSignExponent & ExtendedFormat::ExponentMask, FSignificand); }

  friend TSoftExtended operator*(TSoftExtended a, TSoftExtended b);
  friend TSoftExtended operator/(TSoftExtended a, TSoftExtended b);

  // To the nearest integer, ties to even, as FISTP does under the default
  // rounding mode: NaNs, infinities, invalid encodings and values outside
  // the int64 range give INT64_MIN, the x87's "integer indefinite".
  int64_t RoundToInt64() const;

 private:
  uint64_t FSignificand = 0;
  uint16_t FSignExponent = 0;
};

}  // namespace Quorvane

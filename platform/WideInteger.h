// 128-bit unsigned helpers for the extended-precision emulation: a full
// 64x64 product, a 128/64 division and a sticky right shift. The entry
// points use unsigned __int128 where the compiler has it; the Portable
// versions, built from 32-bit halves, serve everywhere else and are compiled
// and tested on every platform.
#pragma once

#include <cstdint>

#include "platform/PlatformFlags.h"

namespace Quorvane::WideInteger {

inline constexpr int WordBits = 64;

// High * 2^64 + Low.
struct TUint128 {
  uint64_t High = 0;
  uint64_t Low = 0;

  friend constexpr bool operator==(TUint128, TUint128) = default;
};

struct TDivision {
  uint64_t Quotient = 0;
  uint64_t Remainder = 0;

  friend constexpr bool operator==(TDivision, TDivision) = default;
};

// value shifted right by count (any count >= 0), with every bit shifted
// out ORed into bit 0 of the result, so that a later rounding still sees
// whether anything non-zero was lost.
TUint128 ShiftRightSticky(TUint128 value, int count);

namespace Portable {

TUint128 Multiply64x64(uint64_t a, uint64_t b);

// Quotient and remainder of dividend / divisor. Precondition:
// dividend.High < divisor, so that the quotient fits in 64 bits.
TDivision Divide128By64(TUint128 dividend, uint64_t divisor);

}  // namespace Portable

#if defined(QUORVANE_HAS_INT128)

__extension__ typedef unsigned __int128 TNativeUint128;

constexpr TNativeUint128 ToNative(TUint128 value) { return (TNativeUint128{value.High} << WordBits) | value.Low; }
constexpr TUint128 FromNative(TNativeUint128 value) {
  return TUint128{static_cast<uint64_t>(value >> WordBits), static_cast<uint64_t>(value)};
}

inline TUint128 Multiply64x64(uint64_t a, uint64_t b) { return FromNative(TNativeUint128{a} * b); }

// Precondition: dividend.High < divisor.
inline TDivision Divide128By64(TUint128 dividend, uint64_t divisor) {
  const TNativeUint128 wide = ToNative(dividend);
  return TDivision{static_cast<uint64_t>(wide / divisor), static_cast<uint64_t>(wide % divisor)};
}

#else

inline TUint128 Multiply64x64(uint64_t a, uint64_t b) { return Portable::Multiply64x64(a, b); }

// Precondition: dividend.High < divisor.
inline TDivision Divide128By64(TUint128 dividend, uint64_t divisor) {
  return Portable::Divide128By64(dividend, divisor);
}

#endif

}  // namespace Quorvane::WideInteger

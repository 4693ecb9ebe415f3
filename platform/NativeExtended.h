// The hardware 80-bit extended type: a thin wrapper around the x87 long
// double. The x87 control word decides how multiply and divide round, and
// some runtimes (32- and 64-bit Windows among them) start threads at 53-bit
// precision, so each rounding operation checks the control word and, only
// when it is not already round-to-nearest with a 64-bit significand, runs
// under that setting and restores the caller's afterwards.
#pragma once

#include "platform/PlatformFlags.h"

#if !defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#error "NativeExtended.h needs the x87 long double"
#endif

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/ExtendedFormat.h"

namespace Quorvane {

namespace X87 {

// Control word bits 8-9 are the precision control (11 = 64-bit significand),
// bits 10-11 the rounding control (00 = to nearest, ties to even).
inline constexpr uint16_t PrecisionAndRoundingMask = 0x0F00;
inline constexpr uint16_t FullPrecisionToNearest = 0x0300;

inline uint16_t ReadControlWord() {
  uint16_t controlWord;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

inline bool IsFullPrecisionToNearest(uint16_t controlWord) {
  return (controlWord & PrecisionAndRoundingMask) == FullPrecisionToNearest;
}

inline uint16_t FullPrecisionToNearestOf(uint16_t controlWord) {
  return static_cast<uint16_t>((controlWord & ~PrecisionAndRoundingMask) | FullPrecisionToNearest);
}

// The slow paths, taken only under a foreign control word.
[[gnu::cold, gnu::noinline]] inline long double MultiplyUnderFullPrecision(long double a, long double b,
                                                                           uint16_t controlWord) {
  const uint16_t full = FullPrecisionToNearestOf(controlWord);
  long double product;
  asm volatile("fldcw %[full]\n\tfmulp\n\tfldcw %[saved]"
               : "=t"(product)
               : "0"(a), "u"(b), [full] "m"(full), [saved] "m"(controlWord)
               : "st(1)");
  return product;
}

[[gnu::cold, gnu::noinline]] inline long double DivideUnderFullPrecision(long double a, long double b,
                                                                         uint16_t controlWord) {
  const uint16_t full = FullPrecisionToNearestOf(controlWord);
  long double quotient;
  // st(0) = b, st(1) = a; the AT&T spelling "fdivrp" is Intel's FDIVP
  // ST(1), ST(0), which leaves st(1) / st(0) = a / b on top after the pop.
  asm volatile("fldcw %[full]\n\tfdivrp\n\tfldcw %[saved]"
               : "=t"(quotient)
               : "0"(b), "u"(a), [full] "m"(full), [saved] "m"(controlWord)
               : "st(1)");
  return quotient;
}

[[gnu::cold, gnu::noinline]] inline int64_t RoundToInt64UnderNearest(long double value, uint16_t controlWord) {
  const uint16_t full = FullPrecisionToNearestOf(controlWord);
  int64_t rounded;
  asm volatile("fldcw %[full]\n\tfistpll %[rounded]\n\tfldcw %[saved]"
               : [rounded] "=m"(rounded)
               : "t"(value), [full] "m"(full), [saved] "m"(controlWord)
               : "st");
  return rounded;
}

}  // namespace X87

class TNativeExtended {
 public:
  constexpr TNativeExtended() = default;  // +0

  // At run time the bits are opaque to the optimiser, so that every pattern
  // reaches the operations unchanged: clang's folding rewrites the x87's
  // invalid encodings (unnormals and the like). In a constant expression (a
  // table built at compile time, which needs no start-up) the compiler holds
  // the value, so there valid values only.
  static constexpr TNativeExtended FromBits(uint16_t signExponent, uint64_t significand) {
    if (std::is_constant_evaluated()) {
      std::array<unsigned char, sizeof(long double)> bytes{};
      for (std::size_t i = 0; i < sizeof significand; ++i)
        bytes[i] = static_cast<unsigned char>(significand >> (8 * i));
      bytes[sizeof significand] = static_cast<unsigned char>(signExponent);
      bytes[sizeof significand + 1] = static_cast<unsigned char>(signExponent >> 8);
      return TNativeExtended(std::bit_cast<long double>(bytes));
    }
    asm("" : "+r"(signExponent), "+r"(significand));
    TNativeExtended result;
    std::memcpy(&result.FValue, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result.FValue) + sizeof significand, &signExponent,
                sizeof signExponent);
    return result;
  }
  static TNativeExtended FromInt64(int64_t value) { return TNativeExtended(static_cast<long double>(value)); }

  uint16_t SignExponent() const {
    uint16_t signExponent;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&FValue) + sizeof(uint64_t), sizeof signExponent);
    return signExponent;
  }
  uint64_t Significand() const {
    uint64_t significand;
    std::memcpy(&significand, &FValue, sizeof significand);
    return significand;
  }

  // The same value with the sign bit clear (FABS, exact for every pattern).
  TNativeExtended Abs() const {
    long double magnitude;
    asm("fabs" : "=t"(magnitude) : "0"(FValue));
    return TNativeExtended(magnitude);
  }

  friend TNativeExtended operator*(TNativeExtended a, TNativeExtended b) {
    const uint16_t controlWord = X87::ReadControlWord();
    if (X87::IsFullPrecisionToNearest(controlWord)) [[likely]] {
      return TNativeExtended(a.FValue * b.FValue);
    }
    return TNativeExtended(X87::MultiplyUnderFullPrecision(a.FValue, b.FValue, controlWord));
  }
  friend TNativeExtended operator/(TNativeExtended a, TNativeExtended b) {
    const uint16_t controlWord = X87::ReadControlWord();
    if (X87::IsFullPrecisionToNearest(controlWord)) [[likely]] {
      return TNativeExtended(a.FValue / b.FValue);
    }
    return TNativeExtended(X87::DivideUnderFullPrecision(a.FValue, b.FValue, controlWord));
  }

  // To the nearest integer, ties to even (FISTP under round-to-nearest).
  // NaNs, infinities and values outside the int64 range give INT64_MIN,
  // the x87's "integer indefinite".
  int64_t RoundToInt64() const {
    const uint16_t controlWord = X87::ReadControlWord();
    if (X87::IsFullPrecisionToNearest(controlWord)) [[likely]] {
      int64_t rounded;
      asm("fistpll %0" : "=m"(rounded) : "t"(FValue) : "st");
      return rounded;
    }
    return X87::RoundToInt64UnderNearest(FValue, controlWord);
  }

 private:
  constexpr explicit TNativeExtended(long double value) : FValue(value) {}

  long double FValue = 0.0L;
};

}  // namespace Quorvane

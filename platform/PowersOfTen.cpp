#include "platform/PowersOfTen.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/ExtendedFormat.h"
#include "platform/SoftExtended.h"
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
#include "platform/NativeExtended.h"
#endif

namespace Quorvane {

namespace {

// 10^k = 5^k * 2^k: the significand is 5^k shifted up to its leading bit.
// Built at compile time, so the table is in place before any static
// initialiser that formats or parses a number runs, and each use loads a
// finished value (for the x87, a value assembled from two stores and loaded
// at once would stall store forwarding on every call).
template <class TValue>
constexpr std::array<TValue, MaxExactPowerOfTen + 1> Powers = [] {
  std::array<TValue, MaxExactPowerOfTen + 1> powers;
  uint64_t fivePower = 1;
  for (int k = 0; k <= MaxExactPowerOfTen; ++k) {
    const int width = std::bit_width(fivePower);
    powers[k] = TValue::FromBits(static_cast<uint16_t>(ExtendedFormat::ExponentBias + k + width - 1),
                                 fivePower << (ExtendedFormat::SignificandBits - width));
    fivePower *= 5;
  }
  return powers;
}();

}  // namespace

template <class TValue>
TValue ExactPowerOfTen(int k) {
  return Powers<TValue>[static_cast<std::size_t>(k)];
}

template <class TValue>
TValue ScaleByPowerOfTen(TValue value, int k) {
  const TValue largest = ExactPowerOfTen<TValue>(MaxExactPowerOfTen);
  for (; k > MaxExactPowerOfTen; k -= MaxExactPowerOfTen) value = value * largest;
  for (; k < -MaxExactPowerOfTen; k += MaxExactPowerOfTen) value = value / largest;
  return k >= 0 ? value * ExactPowerOfTen<TValue>(k) : value / ExactPowerOfTen<TValue>(-k);
}

template TSoftExtended ExactPowerOfTen(int);
template TSoftExtended ScaleByPowerOfTen(TSoftExtended, int);
#if defined(QUORVANE_HAS_X87_LONG_DOUBLE)
template TNativeExtended ExactPowerOfTen(int);
template TNativeExtended ScaleByPowerOfTen(TNativeExtended, int);
#endif

}  // namespace Quorvane

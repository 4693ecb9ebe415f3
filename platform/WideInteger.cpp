#include "platform/WideInteger.h"

#include <bit>

namespace Quorvane::WideInteger {

namespace {

constexpr int HalfBits = WordBits / 2;
constexpr uint64_t HalfMask = (uint64_t{1} << HalfBits) - 1;

// One step of long division in base 2^32 by a normalised divisor (top bit
// set): the digit floor((remainder * 2^32 + digit) / divisor), which is below
// 2^32 because remainder < divisor; remainder becomes the new remainder.
// The estimate from the divisor's upper half is corrected with its lower
// half (Knuth, TAOCP vol. 2, 4.3.1, algorithm D); with a two-digit divisor
// that test is exact, so no add-back step is needed.
uint64_t DivideStep(uint64_t& remainder, uint64_t digit, uint64_t divisor) {
  const uint64_t divisorHigh = divisor >> HalfBits;
  const uint64_t divisorLow = divisor & HalfMask;
  uint64_t estimate = remainder / divisorHigh;
  uint64_t estimateRemainder = remainder - estimate * divisorHigh;
  while (estimate > HalfMask || estimate * divisorLow > ((estimateRemainder << HalfBits) | digit)) {
    --estimate;
    estimateRemainder += divisorHigh;
    if (estimateRemainder > HalfMask) break;
  }
  // The true remainder is below divisor, so arithmetic modulo 2^64 gives it exactly.
  remainder = (remainder << HalfBits) + digit - estimate * divisor;
  return estimate;
}

}  // namespace

TUint128 ShiftRightSticky(TUint128 value, int count) {
  if (count == 0) return value;
  if (count < WordBits) {
    const uint64_t lost = value.Low << (WordBits - count);
    return TUint128{value.High >> count,
                    (value.High << (WordBits - count)) | (value.Low >> count) | (lost != 0 ? 1u : 0u)};
  }
  if (count < 2 * WordBits) {
    const int inner = count - WordBits;
    const uint64_t lost = (inner == 0 ? 0 : value.High << (WordBits - inner)) | value.Low;
    return TUint128{0, (value.High >> inner) | (lost != 0 ? 1u : 0u)};
  }
  return TUint128{0, (value.High | value.Low) != 0 ? 1u : 0u};
}

namespace Portable {

TUint128 Multiply64x64(uint64_t a, uint64_t b) {
  const uint64_t aHigh = a >> HalfBits, aLow = a & HalfMask;
  const uint64_t bHigh = b >> HalfBits, bLow = b & HalfMask;
  const uint64_t low = aLow * bLow;
  const uint64_t crossA = aHigh * bLow;
  const uint64_t crossB = aLow * bHigh;
  // Each term is below 2^32, so the sum of three cannot overflow.
  const uint64_t middle = (low >> HalfBits) + (crossA & HalfMask) + (crossB & HalfMask);
  return TUint128{aHigh * bHigh + (crossA >> HalfBits) + (crossB >> HalfBits) + (middle >> HalfBits),
                  (middle << HalfBits) | (low & HalfMask)};
}

TDivision Divide128By64(TUint128 dividend, uint64_t divisor) {
  // Normalise so that the divisor's top bit is set; the quotient is unchanged
  // and the remainder comes out scaled by the same power of two.
  const int shift = std::countl_zero(divisor);
  const uint64_t normalisedDivisor = divisor << shift;
  uint64_t remainder = dividend.High << shift;
  if (shift != 0) remainder |= dividend.Low >> (WordBits - shift);
  const uint64_t low = dividend.Low << shift;
  const uint64_t quotientHigh = DivideStep(remainder, low >> HalfBits, normalisedDivisor);
  const uint64_t quotientLow = DivideStep(remainder, low & HalfMask, normalisedDivisor);
  return TDivision{(quotientHigh << HalfBits) | quotientLow, remainder >> shift};
}

}  // namespace Portable

}  // namespace Quorvane::WideInteger

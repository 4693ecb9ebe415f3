#include "platform/PowersOfTen.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/ExtendedFormat.h"

namespace Quorvane {

namespace {

struct TPowerBits {
  uint16_t SignExponent;
  uint64_t Significand;
};

// 10^k = 5^k * 2^k: the significand is 5^k shifted up to its leading bit.
constexpr std::array<TPowerBits, MaxExactPowerOfTen + 1> PowerBits = [] {
  std::array<TPowerBits, MaxExactPowerOfTen + 1> powers{};
  uint64_t fivePower = 1;
  for (int k = 0; k <= MaxExactPowerOfTen; ++k) {
    const int width = std::bit_width(fivePower);
    powers[k] = {static_cast<uint16_t>(ExtendedFormat::ExponentBias + k + width - 1),
                 fivePower << (ExtendedFormat::SignificandBits - width)};
    fivePower *= 5;
  }
  return powers;
}();

// Built once from the bits, so that each use loads a finished value (for
// the x87, a value assembled from two stores and loaded at once would stall
// store forwarding on every call).
const std::array<Extended, MaxExactPowerOfTen + 1> Powers = [] {
  std::array<Extended, MaxExactPowerOfTen + 1> powers;
  for (std::size_t k = 0; k < powers.size(); ++k)
    powers[k] = Extended::FromBits(PowerBits[k].SignExponent, PowerBits[k].Significand);
  return powers;
}();

}  // namespace

Extended ExactPowerOfTen(int k) { return Powers[static_cast<std::size_t>(k)]; }

Extended ScaleByPowerOfTen(Extended value, int k) {
  const Extended largest = ExactPowerOfTen(MaxExactPowerOfTen);
  for (; k > MaxExactPowerOfTen; k -= MaxExactPowerOfTen) value = value * largest;
  for (; k < -MaxExactPowerOfTen; k += MaxExactPowerOfTen) value = value / largest;
  return k >= 0 ? value * ExactPowerOfTen(k) : value / ExactPowerOfTen(-k);
}

}  // namespace Quorvane

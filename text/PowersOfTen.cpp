#include "text/PowersOfTen.h"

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

}  // namespace

Extended ExactPowerOfTen(int k) {
  const TPowerBits& bits = PowerBits[static_cast<std::size_t>(k)];
  return Extended::FromBits(bits.SignExponent, bits.Significand);
}

Extended ScaleByPowerOfTen(Extended value, int k) {
  const Extended largest = ExactPowerOfTen(MaxExactPowerOfTen);
  for (; k > MaxExactPowerOfTen; k -= MaxExactPowerOfTen) value = value * largest;
  for (; k < -MaxExactPowerOfTen; k += MaxExactPowerOfTen) value = value / largest;
  return k >= 0 ? value * ExactPowerOfTen(k) : value / ExactPowerOfTen(-k);
}

}  // namespace Quorvane

#include "tests/support/RoundingModel.h"

#include <bit>
#include <cstdint>

#include "platform/ExtendedFormat.h"

namespace Quorvane::Testing {

namespace {

constexpr std::size_t IntermediateDigits = 18;
constexpr uint64_t TenTo15 = 1'000'000'000'000'000;
constexpr uint64_t TenTo17 = 100'000'000'000'000'000;
constexpr uint64_t TenTo18 = 1'000'000'000'000'000'000;

// A decimal fraction 0.d1d2... times 2^power: the integer part, and whether
// the fraction left over is exactly zero.
struct TFractionTimesPowerOfTwo {
  uint64_t Integer = 0;
  bool Exact = true;
};

TFractionTimesPowerOfTwo FractionTimesPowerOfTwo(std::string digits, int power) {
  uint64_t carry = 0;
  for (int step = 0; step < power; ++step) {
    carry <<= 1;
    int digitCarry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      const int doubled = 2 * (*digit - '0') + digitCarry;
      *digit = static_cast<char>('0' + doubled % 10);
      digitCarry = doubled / 10;
    }
    carry += static_cast<uint64_t>(digitCarry);
  }
  return TFractionTimesPowerOfTwo{carry, digits.find_first_not_of('0') == std::string::npos};
}

}  // namespace

TRoundedDigits RoundTwice(const TExactDecimal& exact) {
  int exponent = exact.Exponent;
  // s = |value| * 10^(18 - E) = whole.fraction, with 10^17 <= whole < 10^18.
  std::string wholeDigits = exact.Digits.substr(0, IntermediateDigits);
  wholeDigits.resize(IntermediateDigits, '0');
  const uint64_t whole = std::stoull(wholeDigits);
  const std::string fraction = exact.Digits.size() > IntermediateDigits ? exact.Digits.substr(IntermediateDigits) : "";

  // s rounded to extended: to a multiple of 2^-places, where places puts the
  // leading bit of s at bit 63. 2^56 < 10^17 and 10^18 < 2^60, so places
  // is 4 to 7 and s * 2^places fits 64 bits.
  const int places = ExtendedFormat::SignificandBits - std::bit_width(whole);
  // One more place tells the half; what is left, whether the rest is zero.
  const TFractionTimesPowerOfTwo below = FractionTimesPowerOfTwo(fraction, places + 1);
  const uint64_t truncated = (whole << places) | (below.Integer >> 1);
  const bool half = (below.Integer & 1) != 0;
  const bool roundsUp = half && (!below.Exact || (truncated & 1) != 0);
  // Rounding up all ones gives 2^64 * 2^-places, an integer itself.
  uint64_t integer = 0;
  if (roundsUp && truncated == UINT64_MAX) {
    integer = uint64_t{1} << (ExtendedFormat::SignificandBits - places);
  } else {
    const uint64_t scaled = truncated + (roundsUp ? 1 : 0);
    // Then to the nearest integer, ties to even.
    const uint64_t halfUnit = uint64_t{1} << (places - 1);
    const uint64_t rest = scaled & ((halfUnit << 1) - 1);
    integer = scaled >> places;
    if (rest > halfUnit || (rest == halfUnit && (integer & 1) != 0)) ++integer;
  }
  // 10^18 divided by 10 is exact.
  if (integer == TenTo18) {
    integer = TenTo17;
    ++exponent;
  }
  // Fifteen digits, half up, from the 16th.
  uint64_t fifteen = integer / 1000 + ((integer / 100) % 10 >= 5 ? 1 : 0);
  if (fifteen == TenTo15) {
    fifteen = TenTo15 / 10;
    ++exponent;
  }
  std::string digits = std::to_string(fifteen);
  digits.erase(digits.find_last_not_of('0') + 1);
  return TRoundedDigits{digits, exponent};
}

}  // namespace Quorvane::Testing

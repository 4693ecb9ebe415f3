#include "platform/DecimalLiteral.h"

#include <cstdint>
#include <limits>

#include "platform/ExtendedFormat.h"
#include "platform/PowersOfTen.h"

namespace Quorvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Accumulates the significant digits; false once they no longer fit.
class TDigitAccumulator {
 public:
  bool Add(char digit) {
    const uint64_t value = static_cast<uint64_t>(digit - '0');
    if (FMantissa == 0 && value == 0) return true;  // leading zeros carry no digits
    if (FMantissa > (Limit - value) / 10) return false;
    FMantissa = FMantissa * 10 + value;
    return true;
  }
  uint64_t Mantissa() const { return FMantissa; }

 private:
  static constexpr uint64_t Limit = std::numeric_limits<int64_t>::max();
  uint64_t FMantissa = 0;
};

}  // namespace

std::optional<Extended> ParseDecimalLiteral(std::string_view text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;

  TDigitAccumulator digits;
  int powerOfTen = 0;
  int digitCount = 0;
  // Trailing zeros are folded into the power so that "1200" or "1.50000"
  // need only their significant digits to fit.
  int pendingZeros = 0;
  bool fraction = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (!IsDigit(c)) break;
    ++digitCount;
    if (fraction) --powerOfTen;
    if (c == '0' && digits.Mantissa() != 0) {
      ++pendingZeros;
      continue;
    }
    for (; pendingZeros > 0; --pendingZeros) {
      if (!digits.Add('0')) return std::nullopt;
    }
    if (!digits.Add(c)) return std::nullopt;
  }
  if (digitCount == 0) return std::nullopt;
  powerOfTen += pendingZeros;

  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negativeExponent = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    int exponent = 0;
    const std::size_t exponentStart = at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      if (exponent > 100'000) return std::nullopt;
      exponent = exponent * 10 + (text[at] - '0');
    }
    if (at == exponentStart) return std::nullopt;
    powerOfTen += negativeExponent ? -exponent : exponent;
  }
  if (at != text.size()) return std::nullopt;

  Extended magnitude = Extended::FromInt64(static_cast<int64_t>(digits.Mantissa()));
  if (digits.Mantissa() != 0) {
    if (powerOfTen > MaxExactPowerOfTen || powerOfTen < -MaxExactPowerOfTen) return std::nullopt;
    magnitude = ScaleByPowerOfTen(magnitude, powerOfTen);
  }
  if (!negative) return magnitude;
  return Extended::FromBits(static_cast<uint16_t>(magnitude.SignExponent() | ExtendedFormat::SignMask),
                            magnitude.Significand());
}

}  // namespace Quorvane

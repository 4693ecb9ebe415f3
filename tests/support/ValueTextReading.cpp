/*
 * Parses a value text strictly into sign, digits and decimal exponent, then compares such a
 * reading with an exact decimal using integers alone. The special words and "0" are matched first;
 * any other text is split at 'E' and at the separator, and each of its three forms (scientific,
 * below 1, 1 and above) derives its own exponent. All three end in Finite, which limits the digit
 * count. The comparison expects digits without a leading zero, as the parser delivers them, since
 * it aligns both numbers by exponent.
 */
#include "tests/support/ValueTextReading.h"

#include <algorithm>
#include <cstdint>

namespace Quorvane::Testing {

namespace {

constexpr std::size_t MaxSignificantDigits = 15;
// Positional exactly for 0.0001 <= |value| < 10^15.
constexpr int SmallestPositionalExponent = -3;
constexpr int LargestPositionalExponent = 15;
// The power of a scientific text: "E-4951" at the most.
constexpr std::size_t MaxPowerDigits = 4;

// True for an empty text, so callers that need a digit test for emptiness themselves; an empty
// fraction passes on purpose.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TValueTextReading> Finite(bool negative, std::string digits, int exponent) {
  if (digits.empty() || digits.size() > MaxSignificantDigits) return std::nullopt;
  return TValueTextReading{TValueTextReading::TKind::Finite, negative, std::move(digits), exponent};
}

// "E" and the power, the decimal exponent minus one.
std::optional<int> ReadPower(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Rejects "E", "E0", "E-05" and "E+5". The length limit also keeps the sum below at 9999 or
  // less, so it cannot overflow.
  if (text.empty() || text.size() > MaxPowerDigits || text.front() == '0' || !AllDigits(text)) return std::nullopt;
  int power = 0;
  for (const char c : text) power = power * 10 + (c - '0');
  return negative ? -power : power;
}

}  // namespace

std::optional<TValueTextReading> ReadValueText(std::string_view text, char separator) {
  using TKind = TValueTextReading::TKind;
  if (text == "NAN") return TValueTextReading{TKind::NaN, false, "", 0};
  if (text == "INF" || text == "-INF") return TValueTextReading{TKind::Infinity, text.front() == '-', "", 0};
  if (text == "0") return TValueTextReading{};

  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t powerAt = text.find('E');
  const std::string_view mantissa = text.substr(0, powerAt);
  const std::size_t separatorAt = mantissa.find(separator);
  const std::string_view whole = mantissa.substr(0, separatorAt);
  const std::string_view fraction =
      separatorAt == std::string_view::npos ? std::string_view() : mantissa.substr(separatorAt + 1);
  if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
  // "1." and "1.50" both stop here, so each value has a single accepted spelling.
  if (separatorAt != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return std::nullopt;

  if (powerAt != std::string_view::npos) {
    const std::optional<int> power = ReadPower(text.substr(powerAt + 1));
    if (!power || whole.size() != 1 || whole == "0") return std::nullopt;
    // The reading is 0.Digits * 10^Exponent, one place up from the text's d.ddd form: "1.5E15"
    // gives digits "15" and exponent 16. "1.5E14" gives 15, which belongs to the positional form,
    // and is refused.
    const int exponent = *power + 1;
    if (exponent >= SmallestPositionalExponent && exponent <= LargestPositionalExponent) return std::nullopt;
    return Finite(negative, std::string(whole) + std::string(fraction), exponent);
  }
  if (whole == "0") {
    // Below 1: "0", the separator, up to three zeros, the digits.
    const std::size_t zeros = fraction.find_first_not_of('0');
    // No nonzero digit at all is how "-0" arrives here, since plain "0" has already returned.
    if (zeros == std::string_view::npos || static_cast<int>(zeros) > -SmallestPositionalExponent) return std::nullopt;
    // "0.00123" has two zeros after the separator, so it becomes digits "123" with exponent -2.
    return Finite(negative, std::string(fraction.substr(zeros)), -static_cast<int>(zeros));
  }
  if (whole.front() == '0' || whole.size() > static_cast<std::size_t>(LargestPositionalExponent)) return std::nullopt;
  std::string digits = std::string(whole) + std::string(fraction);
  // Only a whole number can lose zeros here, as a fraction ending in 0 was refused above: "1200"
  // becomes "12" with exponent 4. The first digit is not 0, so something is left.
  digits.erase(digits.find_last_not_of('0') + 1);
  return Finite(negative, std::move(digits), static_cast<int>(whole.size()));
}

bool IsWithinOneUnitOfTheFifteenthDigit(const TValueTextReading& shown, const TExactDecimal& exact) {
  if (shown.Kind != TValueTextReading::TKind::Finite || shown.Negative != exact.Negative) return false;
  // A carry may have added a place: 0.99...9 rounds to 1 one place up.
  const int shift = shown.Exponent - exact.Exponent;
  if (shift != 0 && shift != 1) return false;
  // Both in units of the exact value's 18th digit, the exact one truncated
  // there, which is less than one such unit off. A carried reading has 19
  // such places, below 10^19, which fits 64 bits.
  auto units = [](const std::string& digits, int places) {
    std::string padded = digits.substr(0, static_cast<std::size_t>(places));
    padded.resize(static_cast<std::size_t>(places), '0');
    return std::stoull(padded);
  };
  // For shown "1" against eighteen nines after the separator, shift is 1: 10^18 against 10^18 - 1,
  // a difference of one unit.
  const uint64_t shownUnits = units(shown.Digits, 18 + shift);
  const uint64_t exactUnits = units(exact.Digits, 18);
  // Three places lie between the 15th and the 18th digit, hence 10^3.
  constexpr uint64_t OneUnitOfTheFifteenth = 1000;
  // The smaller is taken from the larger because an unsigned difference would wrap around.
  return (shownUnits > exactUnits ? shownUnits - exactUnits : exactUnits - shownUnits) <= OneUnitOfTheFifteenth;
}

}  // namespace Quorvane::Testing

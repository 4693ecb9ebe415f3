// A value text read back exactly, as decimal digits and an exponent, with
// its grammar checked on the way: the reader that the tests and the fuzz
// targets hold the value text's output against.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/ExactDecimal.h"

namespace Quorvane::Testing {

struct TValueTextReading {
  enum class TKind { NaN, Infinity, Zero, Finite };

  TKind Kind = TKind::Zero;
  bool Negative = false;
  std::string Digits;  // finite: 1 to 15 significant digits, no trailing zeros
  int Exponent = 0;    // finite: value = 0.Digits * 10^Exponent
};

// The reading of a text made with the given decimal separator, or nullopt
// when the text breaks the grammar: "NAN", "INF", "-INF" and "0" stand
// alone; any other text is an optional "-" and 1 to 15 significant digits,
// positional for decimal exponents -3 to 15 ("0" and the separator before
// up to three zeros below 1) and scientific outside them (one digit, the
// fraction, "E" and the power), with no leading zero, no plus sign, no
// separator without a fraction after it and no trailing zero in a fraction.
std::optional<TValueTextReading> ReadValueText(std::string_view text, char separator);

// Whether a finite reading has the exact value's sign and lies within one
// unit of the exact value's 15th significant digit.
bool IsWithinOneUnitOfTheFifteenthDigit(const TValueTextReading& shown, const TExactDecimal& exact);

}  // namespace Quorvane::Testing

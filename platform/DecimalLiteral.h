// Decimal text to extended, for the literals of a stored layout and of tests.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Extended.h"

namespace Quorvane {

// "[+-]digits[.digits][(e|E)[+-]digits]" to the extended value nearest to
// it. Accepted when its significant digits form an integer below 2^63 and
// the power of ten that remains is at most 10^27 either way: then the value
// is one exact integer multiplied or divided by one exact power, rounded
// once, which is the nearest value. Anything else gives nullopt.
std::optional<Extended> ParseDecimalLiteral(std::string_view text);

}  // namespace Quorvane

// Published properties whose setter takes an Extended, as the stopwatch's
// Tick does: a stored layout gives them a decimal number, which the
// property's writer reads to the nearest 80-bit value. Only the components
// that publish one include this, and with it the 80-bit arithmetic.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/DecimalLiteral.h"
#include "platform/Extended.h"

namespace Quorvane {

template <>
struct TPropertyTraits<Extended> {
  static constexpr TPropertyType Type = TPropertyType::ExtendedFloat;
  // A number of more digits or a larger exponent than a literal may have
  // throws TPropertyValueError.
  static Extended Read(const TPropertyValue& value) {
    const std::string& text = std::get<TDecimalText>(value).Text;
    const std::optional<Extended> number = ParseDecimalLiteral(text);
    if (!number) throw TPropertyValueError(text + " has too many digits or too large an exponent");
    return *number;
  }
};

}  // namespace Quorvane

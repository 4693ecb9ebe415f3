#include "forms/SystemColour.h"

#include <algorithm>

namespace Quorvane {

std::optional<TSystemColour> SystemColourNamed(std::string_view name) {
  const auto found = std::find(SystemColourNames.begin(), SystemColourNames.end(), name);
  if (found == SystemColourNames.end()) return std::nullopt;
  return static_cast<TSystemColour>(found - SystemColourNames.begin());
}

}  // namespace Quorvane

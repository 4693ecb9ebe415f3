#include "forms/SystemColours.h"

#include <QApplication>

#include <algorithm>
#include <iterator>
#include <string>

#include "forms/LayoutError.h"

namespace Quorvane {

namespace {

// The role of the application's palette behind each name, in the same order.
constexpr std::array<QPalette::ColorRole, SystemColourNames.size()> SystemColourRoles = {QPalette::Button,
                                                                                         QPalette::WindowText};

}  // namespace

void SetSystemColour(QPalette& palette, QPalette::ColorRole target, std::string_view name) {
  const auto found = std::find(SystemColourNames.begin(), SystemColourNames.end(), name);
  if (found == SystemColourNames.end()) throw TLayoutValueError(Quoted(name) + " is not a system colour");
  const QPalette::ColorRole source =
      SystemColourRoles[static_cast<std::size_t>(std::distance(SystemColourNames.begin(), found))];
  const QPalette system = QApplication::palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setBrush(group, target, system.brush(group, source));
}

}  // namespace Quorvane

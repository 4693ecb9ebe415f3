// The stored layouts built into the program, one per form class, found by
// the class's name. The build turns each layout file into a registration
// (cmake/QuorvaneEmbed.cmake), so the text ships inside the program and
// needs no toolkit's resources.
#pragma once

#include <optional>
#include <string_view>

namespace Quorvane {

// The text must outlive the program's forms; registering a class again
// replaces its layout.
void RegisterBuiltInLayout(std::string_view formClass, std::string_view text);
std::optional<std::string_view> FindBuiltInLayout(std::string_view formClass);

}  // namespace Quorvane

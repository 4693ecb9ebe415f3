// The system colours a stored layout may name, taken from the roles of the
// application's palette that play their part in Qt, so that the window
// follows the desktop's colour scheme as the named colours follow Windows'.
#pragma once

#include <QPalette>

#include <array>
#include <string_view>

namespace Quorvane {

inline constexpr std::array<std::string_view, 2> SystemColourNames = {"clBtnFace", "clWindowText"};

// Sets the target role of the palette, in every colour group, to the named
// system colour; a name outside SystemColourNames throws TLayoutValueError.
void SetSystemColour(QPalette& palette, QPalette::ColorRole target, std::string_view name);

}  // namespace Quorvane

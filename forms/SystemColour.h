// The system colours a stored layout may name. Each backend takes them from
// the desktop's own scheme, so the window follows it as the named colours
// follow the system's.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Quorvane {

enum class TSystemColour { BtnFace, WindowText };

inline constexpr std::array<std::string_view, 2> SystemColourNames = {"clBtnFace", "clWindowText"};

// The colour a stored name stands for; nullopt for a name outside SystemColourNames.
std::optional<TSystemColour> SystemColourNamed(std::string_view name);

}  // namespace Quorvane

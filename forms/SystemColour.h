// The system colours a stored layout may name. Each backend takes them from
// the desktop's own scheme, so the window follows it as the named colours
// follow the system's.
#pragma once

#include "platform/Choice.h"

namespace Quorvane {

enum class TSystemColour { BtnFace, WindowText };

inline constexpr TChoice<TSystemColour> SystemColours[] = {
    {"clBtnFace", TSystemColour::BtnFace},
    {"clWindowText", TSystemColour::WindowText},
};

}  // namespace Quorvane

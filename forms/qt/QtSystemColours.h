// The system colours in Qt: the roles of the application's palette that
// play their part here, so that the window follows the desktop's scheme.
#pragma once

#include <QPalette>

#include "forms/SystemColour.h"

namespace Quorvane {

// Sets the target role of the palette, in every colour group, to the system colour.
void SetSystemColour(QPalette& palette, QPalette::ColorRole target, TSystemColour colour);

}  // namespace Quorvane

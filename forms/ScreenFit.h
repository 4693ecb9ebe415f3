// Where a window opens on the screen: its stored place and outer size
// fitted in the part of the screen that windows may take (the screen less
// the desktop's panels and task bars), which the window's peer reports
// (Backend.h). TForm applies it once its layout is loaded; every place and
// size here is in layout pixels.
#pragma once

#include "forms/Geometry.h"

namespace Quorvane {

// The window's outer rectangle in the area: on each axis, kept while it
// lies wholly in the area; else moved into it as little as it must be; and
// where it is longer than the area, shortened to the area's length but not
// below least. One that stays longer keeps its left or top edge on the
// area's, where its caption and system menu are. An empty area (no screen
// known) keeps the window as it is.
TRect FitInArea(const TRect& window, TSize least, const TRect& area);

}  // namespace Quorvane

// The DPI a window is shown at, and the 96-DPI pixels of a layout scaled to
// it. The program asks to be aware of each monitor's DPI (its manifest), so
// the system draws nothing scaled and the backend scales what it places.
// Functions newer than the oldest Windows the program runs on are looked up
// at run time, falling back to the system's one DPI.
#pragma once

#include <windows.h>

#include "forms/Geometry.h"

namespace Quorvane::Win32Dpi {

inline constexpr int Layout = 96;  // the DPI every stored place and size is given at

// The DPI of the monitor the window is on.
int Of(HWND window);

// Layout pixels at dpi, and back, rounding to nearest.
inline int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, Layout); }
inline int Unscaled(int pixels, int dpi) { return MulDiv(pixels, Layout, dpi); }
// Layout pixels enough to hold that many at dpi once scaled back.
inline int UnscaledUp(int pixels, int dpi) { return (pixels * Layout + dpi - 1) / dpi; }

// A rectangle of the screen at dpi in layout pixels, rounded inwards: a
// place and size within it, scaled back, lie within the rectangle.
TRect UnscaledInward(const RECT& rect, int dpi);

// AdjustWindowRectEx at the given DPI: the outer rectangle of a client area.
void AdjustRect(RECT& rect, DWORD style, DWORD exStyle, int dpi);

}  // namespace Quorvane::Win32Dpi

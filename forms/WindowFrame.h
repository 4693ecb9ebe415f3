// The frame that a window's stored outer size includes. A stored layout
// gives a window's Width and Height as its outer size, as a standard
// sizeable window at 96 DPI has it: a 4-pixel sizing border on the left,
// right and bottom, and 23 pixels above the client area for the top border
// and the caption bar. The backends size a window by its client area (Qt
// leaves the frame to the window manager, Win32 adds the one the system
// draws), so stored outer sizes become client sizes here and nowhere else:
// the stored 360 x 360 window has the 352 x 333 client area its controls
// were placed in (the status bar at 314, 19 high, ends at 333).
#pragma once

namespace Quorvane::WindowFrame {

inline constexpr int BorderWidth = 4;     // left, right and bottom sizing borders
inline constexpr int CaptionHeight = 23;  // top sizing border and caption bar together

constexpr int ClientWidth(int outerWidth) { return outerWidth - 2 * BorderWidth; }
constexpr int ClientHeight(int outerHeight) { return outerHeight - CaptionHeight - BorderWidth; }
constexpr int OuterWidth(int clientWidth) { return clientWidth + 2 * BorderWidth; }
constexpr int OuterHeight(int clientHeight) { return clientHeight + CaptionHeight + BorderWidth; }

static_assert(ClientWidth(360) == 352 && ClientHeight(360) == 333);

}  // namespace Quorvane::WindowFrame

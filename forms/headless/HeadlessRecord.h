// What the headless backend's peers are told, one line a call in the order
// they come, for the form layer's own tests: "Label1: made at 32,40 38x15
// \"Label1\"", "Memo1: append \"Started\"", "Label1: gone". A control or
// window is named by its component name.
#pragma once

#include <string>
#include <vector>

#include "forms/Geometry.h"

namespace Quorvane {
class TForm;
}

namespace Quorvane::Headless {

// Records into calls from now on (nullptr: records nothing); returns the
// record it replaces, so that recorders nest.
std::vector<std::string>* RecordInto(std::vector<std::string>* calls);

// What the window system reports when the user drags the form's window to
// that client size. The form must be built on this backend.
void ResizeByUser(const TForm& form, TSize client);

// The available area of the screen every headless window reports from now
// on, 1024 x 768 at 0,0 until set; returns the one it replaces.
TRect SetWorkArea(const TRect& area);

// A headless label's text takes 7 x 15 pixels a character, and a status bar
// in the desktop's font needs a line of that and two pixels above and below.
inline constexpr TSize CharacterSize{7, 15};
inline constexpr int StatusBarHeight = CharacterSize.Height + 4;
// A memo needs its lines of that height, two pixels of frame above and
// below, and a scroll bar's height where it has a horizontal one.
inline constexpr int MemoFrameHeight = 4;
inline constexpr int ScrollBarHeight = 16;

}  // namespace Quorvane::Headless

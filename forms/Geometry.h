// Places and sizes on a form, in pixels at 96 per inch: a control's in the
// client area of its form's window, a window's on the screen.
#pragma once

namespace Quorvane {

struct TSize {
  int Width = 0;
  int Height = 0;

  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }   // the first column past it
  int Bottom() const { return Top + Height; }  // the first row below it
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A rectangle on one axis: its left or top, and its width or height.
struct TSpan {
  int Start = 0;
  int Length = 0;
};

}  // namespace Quorvane

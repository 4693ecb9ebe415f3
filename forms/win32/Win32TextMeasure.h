// Texts measured as the backend's controls draw them, and the line of a
// status bar, at a window's DPI, in layout pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "forms/Geometry.h"

namespace Quorvane {

class TWin32TextMeasure {
 public:
  TWin32TextMeasure();
  ~TWin32TextMeasure();
  TWin32TextMeasure(const TWin32TextMeasure&) = delete;
  TWin32TextMeasure& operator=(const TWin32TextMeasure&) = delete;

  // The text in that font at dpi, as a static control of the left,
  // unwrapped kind shows it. Throws TWindowSystemError when the system
  // makes no bitmap to measure in.
  TSize TextSize(std::string_view text, HFONT font, int dpi);
  // The height a status bar needs for a line of its font, at dpi: asked of
  // one made as a child of the window, never shown, and destroyed. Throws
  // TWindowSystemError when the system makes none.
  int StatusBarHeight(HWND window, int dpi);
  // The height a memo's edit control needs for that many lines in the font
  // at dpi: the frame and scroll bar that the system puts round its client
  // area, and the edit's own inset above its first line and as much below
  // its last (it shows only the lines wholly within), asked of one made as
  // a child of the window with the memo's styles, never shown, and
  // destroyed. Throws TWindowSystemError when the system makes none.
  int MemoHeight(HWND window, int lines, HFONT font, bool horizontalScrollBar, int dpi);

 private:
  // A bitmap of 32-bit pixels, rows top to bottom, that GDI draws into.
  struct TBitmap {
    HBITMAP Handle = nullptr;
    int Width = 0;
    int Height = 0;
    const std::uint32_t* Pixels = nullptr;
  };
  // The bitmap texts are measured in, grown as they need.
  class TCanvas {
   public:
    // A bitmap of at least that size; throws TWindowSystemError when the system makes none.
    const TBitmap& Fit(HDC context, int width, int height);
    void Release();

   private:
    TBitmap FBitmap;
  };

  // The width of the ink of the text in the font selected into FContext.
  int InkWidth(std::string_view text, SIZE extent);

  const HDC FContext;  // a memory device context of the screen's kind
  TCanvas FCanvas;
};

}  // namespace Quorvane

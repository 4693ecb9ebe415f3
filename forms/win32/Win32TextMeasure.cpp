#include "forms/win32/Win32TextMeasure.h"

#include <algorithm>
#include <cstddef>

#include <commctrl.h>

#include "forms/win32/Win32Dpi.h"
#include "forms/win32/Win32Window.h"

namespace Quorvane {

namespace {

// How a static control of the left, unwrapped kind draws its text.
constexpr UINT StaticTextFormat = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

TWin32TextMeasure::TWin32TextMeasure() : FContext(::CreateCompatibleDC(nullptr)) {}

TWin32TextMeasure::~TWin32TextMeasure() {
  FCanvas.Release();
  ::DeleteDC(FContext);
}

// GDI's measure of the text, widened where the renderer draws the glyphs
// past it (Wine, for one, draws a 12-pixel text up to 4 pixels beyond the
// width it reports): the text is drawn as a static control draws it, into a
// bitmap with room to spare, and the last column that holds ink counts too.
// Back in layout pixels, rounded up.
TSize TWin32TextMeasure::TextSize(std::string_view text, HFONT font, int dpi) {
  const HGDIOBJ previousFont = ::SelectObject(FContext, font);
  SIZE extent{};
  ::GetTextExtentPoint32A(FContext, text.data(), static_cast<int>(text.size()), &extent);
  const int width = std::max<int>(extent.cx, InkWidth(text, extent));
  ::SelectObject(FContext, previousFont);
  return {Win32Dpi::UnscaledUp(width, dpi), Win32Dpi::UnscaledUp(extent.cy, dpi)};
}

// The line within the bar's borders and the edge of its part.
int TWin32TextMeasure::StatusBarHeight(HWND window, int dpi) {
  const HWND bar = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0, 0, 0,
                                     window, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  if (bar == nullptr) ThrowMadeNone("a status bar to measure");
  int borders[3] = {};  // horizontal, vertical, between the parts
  ::SendMessageA(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
  const HGDIOBJ previous = ::SelectObject(FContext, reinterpret_cast<HFONT>(::SendMessageA(bar, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(FContext, &metrics);
  ::SelectObject(FContext, previous);
  ::DestroyWindow(bar);
  constexpr int PartEdge = 1;  // the sunken edge drawn round each part, above and below
  return Win32Dpi::UnscaledUp(metrics.tmHeight + 2 * (borders[1] + PartEdge), dpi);
}

int TWin32TextMeasure::MemoHeight(HWND window, int lines, HFONT font, bool horizontalScrollBar, int dpi) {
  const DWORD style = WS_CHILD | ES_MULTILINE | (horizontalScrollBar ? WS_HSCROLL : 0);
  const HWND box = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", style, 0, 0, 200, 200, window, nullptr,
                                     ::GetModuleHandleA(nullptr), nullptr);
  if (box == nullptr) ThrowMadeNone("an edit control to measure");
  ::SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  RECT outer{}, client{}, text{};
  ::GetWindowRect(box, &outer);
  ::GetClientRect(box, &client);
  ::SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  ::DestroyWindow(box);
  const HGDIOBJ previous = ::SelectObject(FContext, font);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(FContext, &metrics);
  ::SelectObject(FContext, previous);
  const int frame = (outer.bottom - outer.top) - (client.bottom - client.top);
  return Win32Dpi::UnscaledUp(frame + 2 * text.top + lines * metrics.tmHeight, dpi);
}

int TWin32TextMeasure::InkWidth(std::string_view text, SIZE extent) {
  const TBitmap& canvas = FCanvas.Fit(FContext, 2 * extent.cx + extent.cy, extent.cy);
  const HGDIOBJ previousBitmap = ::SelectObject(FContext, canvas.Handle);
  RECT area{0, 0, canvas.Width, canvas.Height};
  ::FillRect(FContext, &area, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SetTextColor(FContext, RGB(0, 0, 0));
  ::SetBkMode(FContext, TRANSPARENT);
  ::DrawTextA(FContext, text.data(), static_cast<int>(text.size()), &area, StaticTextFormat);
  ::GdiFlush();
  int ink = 0;
  for (int y = 0; y < canvas.Height; ++y) {
    const std::uint32_t* row = canvas.Pixels + static_cast<std::ptrdiff_t>(y) * canvas.Width;
    for (int x = canvas.Width - 1; x >= ink; --x) {
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
        ink = x + 1;
        break;
      }
    }
  }
  ::SelectObject(FContext, previousBitmap);
  return ink;
}

const TWin32TextMeasure::TBitmap& TWin32TextMeasure::TCanvas::Fit(HDC context, int width, int height) {
  if (FBitmap.Handle != nullptr && FBitmap.Width >= width && FBitmap.Height >= height) return FBitmap;
  Release();
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = std::max(width, FBitmap.Width);
  format.bmiHeader.biHeight = -std::max(height, FBitmap.Height);  // top-down rows
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  FBitmap.Handle = ::CreateDIBSection(context, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (FBitmap.Handle == nullptr) ThrowMadeNone("a bitmap to measure texts in");
  FBitmap.Width = format.bmiHeader.biWidth;
  FBitmap.Height = -format.bmiHeader.biHeight;
  FBitmap.Pixels = static_cast<const std::uint32_t*>(pixels);
  return FBitmap;
}

void TWin32TextMeasure::TCanvas::Release() {
  if (FBitmap.Handle != nullptr) ::DeleteObject(FBitmap.Handle);
  FBitmap.Handle = nullptr;
}

}  // namespace Quorvane

#include "forms/win32/Win32Dpi.h"

namespace Quorvane::Win32Dpi {

namespace {

// From Windows 10 1607 on; earlier systems have one DPI for every monitor.
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <typename F>
F User32Function(const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), name)));
}

// Looked up at the first call, not at start-up, so that a static
// initialiser of another unit finds them too.
TGetDpiForWindow GetDpiForWindowOrNull() {
  static const auto function = User32Function<TGetDpiForWindow>("GetDpiForWindow");
  return function;
}

TAdjustWindowRectExForDpi AdjustForDpiOrNull() {
  static const auto function = User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  return function;
}

// The quotient rounded down, and up, for screen coordinates of either sign.
int DividedDown(long long dividend, int divisor) {
  const long long quotient = dividend / divisor;
  return static_cast<int>(quotient * divisor > dividend ? quotient - 1 : quotient);
}
int DividedUp(long long dividend, int divisor) { return -DividedDown(-dividend, divisor); }

int SystemDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : Layout;
}

}  // namespace

int Of(HWND window) {
  if (const TGetDpiForWindow getDpiForWindow = GetDpiForWindowOrNull();
      getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

TRect UnscaledInward(const RECT& rect, int dpi) {
  const int left = DividedUp(static_cast<long long>(rect.left) * Layout, dpi);
  const int top = DividedUp(static_cast<long long>(rect.top) * Layout, dpi);
  const int right = DividedDown(static_cast<long long>(rect.right) * Layout, dpi);
  const int bottom = DividedDown(static_cast<long long>(rect.bottom) * Layout, dpi);
  return {left, top, right - left, bottom - top};
}

void AdjustRect(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  if (const TAdjustWindowRectExForDpi adjustForDpi = AdjustForDpiOrNull(); adjustForDpi != nullptr) {
    adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
}

}  // namespace Quorvane::Win32Dpi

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

void AdjustRect(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  if (const TAdjustWindowRectExForDpi adjustForDpi = AdjustForDpiOrNull(); adjustForDpi != nullptr) {
    adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
}

}  // namespace Quorvane::Win32Dpi

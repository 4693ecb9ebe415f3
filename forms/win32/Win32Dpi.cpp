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

const TGetDpiForWindow GetDpiForWindowOrNull = User32Function<TGetDpiForWindow>("GetDpiForWindow");
const TAdjustWindowRectExForDpi AdjustForDpiOrNull =
    User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");

int SystemDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : Layout;
}

}  // namespace

int Of(HWND window) {
  if (GetDpiForWindowOrNull != nullptr && window != nullptr) {
    const UINT dpi = GetDpiForWindowOrNull(window);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

void AdjustRect(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  if (AdjustForDpiOrNull != nullptr) {
    AdjustForDpiOrNull(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
}

}  // namespace Quorvane::Win32Dpi

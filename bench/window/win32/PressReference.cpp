// The press benchmark's reference on Win32: a bare window of the main
// window's client size that reads the counter in its own window procedure,
// at the moment each way of pressing marks (the mouse button and Space let
// go, Return and L going down, Alt held or not), and prints the count on
// standard output, as the probe prints the program's readings.
#include <windows.h>

#include <cstdio>

namespace {

void ReadCounter() {
  LARGE_INTEGER count{};
  ::QueryPerformanceCounter(&count);
  std::printf("%lld\n", static_cast<long long>(count.QuadPart));
  std::fflush(stdout);
}

// Bit 30 of a key message: the key was down before, so this is a repeat.
bool IsRepeat(LPARAM lParam) { return (lParam & (LPARAM{1} << 30)) != 0; }

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if ((wParam == 'L' || wParam == VK_RETURN) && !IsRepeat(lParam)) ReadCounter();
      break;
    case WM_KEYUP:
      if (wParam == VK_SPACE) ReadCounter();
      break;
    case WM_LBUTTONUP: ReadCounter(); return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: break;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "QuorvanePressReference";
  ::RegisterClassA(&windowClass);
  RECT outer{0, 0, 352, 333};
  ::AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
  const HWND window = ::CreateWindowA(windowClass.lpszClassName, "Quorvane", WS_OVERLAPPEDWINDOW, 193, 141,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                      windowClass.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  MSG message{};
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return 0;
}

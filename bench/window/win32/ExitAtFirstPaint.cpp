// Linked into the start-up benchmark's two Windows programs only: ends the
// process as soon as its first top-level window has been painted, so that
// the time from process start to exit is the time to the first painted
// window. It hooks in before main, so the program it is linked into runs
// unchanged and no user of the real program can ask for it.
#include <windows.h>

#include <cstdlib>

namespace {

// A top-level window is painting: its children's paints, which would come
// later, are done now with it, and the process ends.
void FinishPaintAndExit(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
  std::_Exit(EXIT_SUCCESS);
}

// WM_PAINT sent by UpdateWindow, once the window procedure has painted.
LRESULT CALLBACK AfterSentMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message.message == WM_PAINT && ::GetParent(message.hwnd) == nullptr)
    FinishPaintAndExit(message.hwnd);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// WM_PAINT taken from the queue by the message loop.
LRESULT CALLBACK BeforeQueuedMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && message.message == WM_PAINT && message.hwnd != nullptr &&
      ::GetParent(message.hwnd) == nullptr)
    FinishPaintAndExit(message.hwnd);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

struct THooks {
  THooks() {
    ::SetWindowsHookExA(WH_CALLWNDPROCRET, &AfterSentMessage, nullptr, ::GetCurrentThreadId());
    ::SetWindowsHookExA(WH_GETMESSAGE, &BeforeQueuedMessage, nullptr, ::GetCurrentThreadId());
  }
} const Hooks;

}  // namespace

// The window driver on Win32: the keyboard through SendInput, which reaches
// the active window as typed keys do; clicks as the button reports them.
#include "tests/window/win32/Win32WindowDriver.h"

#include <chrono>
#include <thread>
#include <utility>

#include "tests/window/WindowDriver.h"
#include "tests/window/win32/RealInput.h"

namespace Quorvane::Testing {

namespace {

std::function<void()> LaterAction;
// The window ShowActive made the active one, which keys are typed to.
HWND TypedTo = nullptr;

// As a person does: a click on the window's client area, clear of its
// controls. Without a window manager, X gives the keyboard to the window
// under the pointer, which stays there.
bool Activate(HWND window) {
  POINT corner{2, 2};
  ::ClientToScreen(window, &corner);
  SendClickAt(corner);
  ::SetForegroundWindow(window);
  return WaitUntil([window] { return ::GetForegroundWindow() == window && ::GetActiveWindow() == window; });
}

// A timer of no window: the loop dispatches its WM_TIMER to this.
void CALLBACK RunLaterAction(HWND, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(nullptr, timer);
  const std::function<void()> action = std::exchange(LaterAction, nullptr);
  if (action) action();
}

}  // namespace

void ProcessMessages() {
  MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (TakeFormKeys(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

// The keys go to the foreground window: where Wine's own windows took that
// from the window under test, it gets it back first.
void TypeKeys(std::initializer_list<WORD> keys) {
  if (TypedTo != nullptr && ::IsWindowVisible(TypedTo) && ::GetForegroundWindow() != TypedTo) Activate(TypedTo);
  SendKeys(keys);
  ProcessMessages();
}

// What a button tells its window when it is clicked, by mouse or key
// (BM_CLICK would need a shown window); the real mouse is ProgramTest's.
void Click(TForm& form, std::string_view button) {
  const HWND control = FindControl(form, std::string(button));
  ::SendMessageA(Win32Handle(form), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

void ClickAt(TForm& form, int x, int y) {
  POINT place{x, y};
  ::ClientToScreen(Win32Handle(form), &place);
  SendClickAt(place);
  ProcessMessages();
}

bool ShowActive(TForm& form) {
  TypedTo = Win32Handle(form);
  form.Show();
  return Activate(TypedTo);
}

void TypeAccessKey(char letter) { TypeKeys({VK_MENU, static_cast<WORD>(letter - 'a' + 'A')}); }

bool WaitUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    ProcessMessages();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Later(std::function<void()> action) {
  LaterAction = std::move(action);
  ::SetTimer(nullptr, 0, 0, &RunLaterAction);
}

void PressCloseBox(TForm& form) { ::PostMessageA(Win32Handle(form), WM_SYSCOMMAND, SC_CLOSE, 0); }

bool IsShown(TForm& form) { return ::IsWindowVisible(Win32Handle(form)) != FALSE; }

std::string ShownText(TForm& form, std::string_view control) {
  const HWND window = FindControl(form, std::string(control));
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  // The edit control ends its lines with CR LF.
  std::string lines;
  for (const char character : text) {
    if (character != '\r') lines += character;
  }
  return lines;
}

}  // namespace Quorvane::Testing

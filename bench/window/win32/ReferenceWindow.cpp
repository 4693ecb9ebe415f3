// The Windows start-up benchmark's reference: the main window's controls
// built in code with plain Win32 calls, the least any program showing that
// window must do: one window class, the controls, their fonts and texts,
// and the dialog manager's message loop.
#include <windows.h>

#include <commctrl.h>

#include <cstring>

namespace {

HFONT Font(const char* face, int height, int weight) {
  LOGFONTA font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  std::strcpy(font.lfFaceName, face);
  return ::CreateFontIndirectA(&font);
}

HWND Child(HWND window, const char* className, const char* text, DWORD style, RECT place, HFONT font, int id) {
  const HWND child = ::CreateWindowExA(style & ES_MULTILINE ? WS_EX_CLIENTEDGE : 0, className, text,
                                       WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.right, place.bottom,
                                       window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// A label sized to its text.
void Label(HWND window, const char* text, int left, int top, HFONT font, int id) {
  const HDC context = ::GetDC(window);
  ::SelectObject(context, font);
  SIZE size{};
  ::GetTextExtentPoint32A(context, text, static_cast<int>(std::strlen(text)), &size);
  ::ReleaseDC(window, context);
  Child(window, "STATIC", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, {left, top, size.cx, size.cy}, font, id);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "TReference";
  ::RegisterClassExA(&windowClass);
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT outer{0, 0, 352, 333};
  ::AdjustWindowRectEx(&outer, style, FALSE, 0);
  const HWND window = ::CreateWindowExA(0, "TReference", "Quorvane", style, 193, 141, outer.right - outer.left,
                                        outer.bottom - outer.top, nullptr, nullptr, windowClass.hInstance, nullptr);

  const HFONT arial = Font("Arial", -12, FW_NORMAL);
  Label(window, "Frequency / Hz = 10000000", 32, 40, arial, 101);
  Label(window, "Tick / msec = 0.0001", 32, 64, arial, 102);
  Label(window, "Elapsed Time / msec = 0", 32, 88, arial, 103);
  Label(window, "Quorvane", 16, 8, Font("Arial", -16, FW_BOLD), 104);
  const struct {
    const char* Caption;
    int Left, Top;
  } buttons[] = {{"&Start", 56, 120}, {"Sto&p", 144, 120},  {"&Lap", 232, 120},
                 {"&Test", 56, 152},  {"&Clear", 144, 152}, {"E&xit", 232, 152}};
  int id = 110;
  for (const auto& button : buttons)
    Child(window, "BUTTON", button.Caption, BS_PUSHBUTTON | WS_TABSTOP, {button.Left, button.Top, 75, 25}, arial, ++id);
  const HWND memo =
      Child(window, "EDIT", "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
            {40, 184, 273, 128}, Font("Courier New", -12, FW_NORMAL), 120);
  ::SendMessageA(memo, EM_SETLIMITTEXT, 0, 0);
  const HWND bar = Child(window, STATUSCLASSNAMEA, "", SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN,
                         {0, 314, 352, 19}, nullptr, 121);
  ::SendMessageA(bar, SB_SIMPLE, TRUE, 0);

  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);
  MSG message{};
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (::IsDialogMessageA(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

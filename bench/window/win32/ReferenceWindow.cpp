// The Windows benchmarks' reference: the main window's controls built in
// code with plain Win32 calls, the least any program showing that window
// must do: one window class, the controls, their fonts and texts, and the
// dialog manager's message loop. Places, sizes, captions and fonts come
// from the stored layout (bench/window/StoredMainLayout.h). Lap appends a
// line of the program's length to the log, as a bare program would: the
// selection put at the end and replaced, nothing else shown.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "bench/window/StoredMainLayout.h"
#include "forms/WindowFrame.h"

namespace {

using namespace Quorvane;
using namespace Quorvane::Bench;

// The block's own font, or the window's when it names none.
HFONT Font(const TStoredComponent& component, HFONT window) {
  if (Text(component, "FontName").empty()) return window;
  LOGFONTA font{};
  font.lfHeight = Integer(component, "FontHeight");
  font.lfWeight = Contains(component, "FontStyle", "fsBold") ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  std::strcpy(font.lfFaceName, Text(component, "FontName").c_str());
  return ::CreateFontIndirectA(&font);
}

RECT Place(const TStoredComponent& component) {
  return {Integer(component, "Left"), Integer(component, "Top"), Integer(component, "Width"),
          Integer(component, "Height")};
}

HWND Child(HWND window, const char* className, const char* text, DWORD style, RECT place, HFONT font, int id) {
  const HWND child = ::CreateWindowExA(style & ES_MULTILINE ? WS_EX_CLIENTEDGE : 0, className, text,
                                       WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.right, place.bottom,
                                       window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// A label sized to its text.
void Label(HWND window, const char* text, RECT place, HFONT font, int id) {
  const HDC context = ::GetDC(window);
  ::SelectObject(context, font);
  SIZE size{};
  ::GetTextExtentPoint32A(context, text, static_cast<int>(std::strlen(text)), &size);
  ::ReleaseDC(window, context);
  Child(window, "STATIC", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, {place.left, place.top, size.cx, size.cy}, font, id);
}

// What the program writes into the value labels as it starts, with Wine's
// counter.
const std::map<std::string_view, const char*> ValueTexts = {{"Label1", "Frequency / Hz = 10000000"},
                                                            {"Label2", "Tick / msec = 0.0001"},
                                                            {"Label3", "Elapsed Time / msec = 0"}};

// Lap's control identifier, and the log it appends to.
int LapId = 0;
HWND Log = nullptr;

// The milliseconds since the first Lap, with the four decimals the program
// shows of Wine's counter, on a line of its own after the first.
void AppendLap() {
  static LARGE_INTEGER first{};
  LARGE_INTEGER now{}, frequency{};
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  const bool firstLine = first.QuadPart == 0;
  if (firstLine) first = now;
  char line[64];
  std::snprintf(line, sizeof line, "%sLap: %.4f", firstLine ? "" : "\r\n",
                static_cast<double>(now.QuadPart - first.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart));
  constexpr int PastTheEnd = 0x7FFFFFFF;
  ::SendMessageA(Log, EM_SETSEL, PastTheEnd, PastTheEnd);
  ::SendMessageA(Log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) ::PostQuitMessage(0);
  if (message == WM_COMMAND && LOWORD(wParam) == LapId && HIWORD(wParam) == BN_CLICKED && Log != nullptr) AppendLap();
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

  const TStoredComponent& form = StoredMainLayout().Components.front();
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT outer{0, 0, WindowFrame::ClientWidth(Integer(form, "Width")), WindowFrame::ClientHeight(Integer(form, "Height"))};
  ::AdjustWindowRectEx(&outer, style, FALSE, 0);
  const HWND window = ::CreateWindowExA(0, "TReference", Text(form, "Caption").c_str(), style, Integer(form, "Left"),
                                        Integer(form, "Top"), outer.right - outer.left, outer.bottom - outer.top,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);

  const HFONT windowFont = Font(form, nullptr);
  int id = 100;
  for (const TStoredComponent* stored : ComponentsInTabOrder()) {
    const HFONT font = Font(*stored, windowFont);
    const std::string caption = Text(*stored, "Caption");
    ++id;
    if (stored->ClassName == "TLabel") {
      const auto value = ValueTexts.find(stored->Name);
      Label(window, value == ValueTexts.end() ? caption.c_str() : value->second, Place(*stored), font, id);
    } else if (stored->ClassName == "TButton") {
      Child(window, "BUTTON", caption.c_str(), BS_PUSHBUTTON | WS_TABSTOP, Place(*stored), font, id);
      if (stored->Name == "btnLap") LapId = id;
    } else if (stored->ClassName == "TMemo") {
      const std::string bars = Text(*stored, "ScrollBars");
      const DWORD memoStyle = ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP |
                              (Boolean(*stored, "ReadOnly") ? ES_READONLY : 0) |
                              (Boolean(*stored, "WordWrap") ? 0 : ES_AUTOHSCROLL) |
                              (bars == "ssVertical" || bars == "ssBoth" ? WS_VSCROLL : 0) |
                              (bars == "ssHorizontal" || bars == "ssBoth" ? WS_HSCROLL : 0);
      Log = Child(window, "EDIT", "", memoStyle, Place(*stored), font, id);
      ::SendMessageA(Log, EM_SETLIMITTEXT, 0, 0);
    } else if (stored->ClassName == "TStatusBar") {
      const HWND bar =
          Child(window, STATUSCLASSNAMEA, "",
                (Boolean(*stored, "SizeGrip") ? SBARS_SIZEGRIP : 0) | CCS_NORESIZE | CCS_NOPARENTALIGN,
                Place(*stored), nullptr, id);
      ::SendMessageA(bar, SB_SIMPLE, Boolean(*stored, "SimplePanel"), 0);
    }
  }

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

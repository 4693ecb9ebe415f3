// The window driver on Win32: the keyboard through SendInput, which reaches
// the active window as typed keys do; clicks as the button reports them;
// what the windows show, read with the system's own functions.
#include "tests/window/win32/Win32WindowDriver.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "forms/win32/Win32Announcer.h"
#include "tests/window/Chord.h"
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

// The size of the frame around the window's client area.
SIZE FrameOf(HWND window) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  RECT client{};
  ::GetClientRect(window, &client);
  return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

// The window's font as it asks for it (WM_GETFONT), and the face GDI draws.
TShownFont ShownFont(HWND window) {
  const auto handle = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
  LOGFONTA asked{};
  ::GetObjectA(handle, sizeof asked, &asked);
  const HDC context = ::GetDC(window);
  const HGDIOBJ previous = ::SelectObject(context, handle);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(context, &metrics);
  char drawn[LF_FACESIZE] = {};
  ::GetTextFaceA(context, sizeof drawn, drawn);
  ::SelectObject(context, previous);
  ::ReleaseDC(window, context);
  // A negative height asks for the character height: the cell less its
  // internal leading. TMPF_FIXED_PITCH set means a variable pitch.
  return {asked.lfFaceName,
          static_cast<int>(-asked.lfHeight),
          asked.lfWeight >= FW_BOLD,
          drawn,
          static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading),
          (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0};
}

bool IsOfClass(HWND window, const char* name) {
  char className[64] = {};
  ::GetClassNameA(window, className, sizeof className);
  return ::lstrcmpiA(className, name) == 0;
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

namespace {

// The keys go to the foreground window: where Wine's own windows took that
// from the window under test, it gets it back first.
void TypeToTheWindow(std::vector<INPUT> inputs) {
  if (TypedTo != nullptr && ::IsWindowVisible(TypedTo) && ::GetForegroundWindow() != TypedTo) Activate(TypedTo);
  SendInputs(std::move(inputs));
  ProcessMessages();
}

// A key by name (Chord.h) as the keyboard sends it: the modifiers held
// with it, its virtual key, and whether it is an extended one.
struct TWin32Key {
  std::vector<WORD> Modifiers;
  WORD Key = 0;
  bool Extended = false;

  std::vector<INPUT> Down() const {
    std::vector<INPUT> inputs;
    for (const WORD modifier : Modifiers) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(Key, false, Extended));
    return inputs;
  }

  std::vector<INPUT> Up() const {
    std::vector<INPUT> inputs{KeyInput(Key, true, Extended)};
    for (auto modifier = Modifiers.rbegin(); modifier != Modifiers.rend(); ++modifier)
      inputs.push_back(KeyInput(*modifier, true));
    return inputs;
  }
};

TWin32Key Win32Key(std::string_view chord) {
  const TChord parsed = ParseChord(chord);
  TWin32Key key;
  if (parsed.Ctrl) key.Modifiers.push_back(VK_CONTROL);
  if (parsed.Shift) key.Modifiers.push_back(VK_SHIFT);
  if (parsed.Alt) key.Modifiers.push_back(VK_MENU);
  const std::pair<std::string_view, WORD> named[] = {{"Return", VK_RETURN}, {"Enter", VK_RETURN}, {"Space", VK_SPACE},
                                                     {"Alt", VK_MENU},      {"Home", VK_HOME},    {"End", VK_END}};
  for (const auto& [name, code] : named) {
    if (parsed.Key == name) key.Key = code;
  }
  key.Extended = parsed.Key == "Enter";
  if (parsed.Key.size() == 1 && std::isalpha(static_cast<unsigned char>(parsed.Key[0])))
    key.Key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(parsed.Key[0])));
  if (key.Key == 0) throw std::invalid_argument("no such key: " + std::string(chord));
  return key;
}

// The thread's state of a key (or a mouse button) follows the messages it
// has taken from its queue, not the keyboard: once it shows the last input
// sent, the window has handled all of it.
void AwaitHandled(WORD key, bool down) {
  if (!WaitUntil([&] { return (::GetKeyState(key) < 0) == down; }))
    throw std::runtime_error("the window never handled key " + std::to_string(key) + (down ? " down" : " up"));
}

POINT MiddleOf(HWND control) {
  RECT place{};
  ::GetWindowRect(control, &place);
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

}  // namespace

void TypeKeys(std::initializer_list<WORD> keys) { TypeToTheWindow(KeyInputs(keys)); }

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

void TypeChord(std::string_view chord) {
  const TWin32Key key = Win32Key(chord);
  std::vector<INPUT> inputs = key.Down();
  for (const INPUT& input : key.Up()) inputs.push_back(input);
  TypeToTheWindow(std::move(inputs));
}

void KeyDown(std::string_view chord) {
  const TWin32Key key = Win32Key(chord);
  TypeToTheWindow(key.Down());
  AwaitHandled(key.Key, true);
}

void KeyUp(std::string_view chord) {
  const TWin32Key key = Win32Key(chord);
  TypeToTheWindow(key.Up());
  AwaitHandled(key.Modifiers.empty() ? key.Key : key.Modifiers.front(), false);
}

// The keyboard repeats a held key by sending it down again, without its modifiers.
void KeyRepeats(std::string_view chord, int times) {
  const TWin32Key key = Win32Key(chord);
  TypeToTheWindow(std::vector<INPUT>(static_cast<std::size_t>(times), KeyInput(key.Key, false, key.Extended)));
}

void TypeQuickly(std::string_view chord, int times) {
  const TWin32Key key = Win32Key(chord);
  std::vector<INPUT> inputs;
  for (int i = 0; i < times; ++i) {
    for (const std::vector<INPUT>& half : {key.Down(), key.Up()}) inputs.insert(inputs.end(), half.begin(), half.end());
  }
  TypeToTheWindow(std::move(inputs));
}

void MouseDown(TForm& form, std::string_view control) {
  SendInputs(MouseInputs(MiddleOf(FindControl(form, std::string(control))), {MOUSEEVENTF_LEFTDOWN}));
  AwaitHandled(VK_LBUTTON, true);
}

void MouseUp(TForm& form, std::string_view control) {
  SendInputs(MouseInputs(MiddleOf(FindControl(form, std::string(control))), {MOUSEEVENTF_LEFTUP}));
  AwaitHandled(VK_LBUTTON, false);
}

bool IsPushed(TForm& form, std::string_view button) {
  return (::SendMessageA(FindControl(form, std::string(button)), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

void Focus(TForm& form, std::string_view control) { ::SetFocus(FindControl(form, std::string(control))); }

std::vector<std::string> ClipboardLines() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return {"(clipboard busy)"};
  if (const HANDLE data = ::GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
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

std::string TextOf(HWND window) {
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

SIZE TextExtent(HWND window, const std::string& text) {
  const HDC context = ::GetDC(window);
  const HGDIOBJ previous = ::SelectObject(context, reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(context, previous);
  ::ReleaseDC(window, context);
  return size;
}

std::string AccessibleName(HWND window) {
  static const HRESULT com = ::CoInitialize(nullptr);
  static_cast<void>(com);
  IAccessible* accessible = nullptr;
  // __uuidof: the 64-bit import library's IID_IAccessible is no identifier.
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
    return "(no accessible object)";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string text = "(no name)";
  if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
    text.clear();
    for (const wchar_t* character = name; *character != L'\0'; ++character) text += static_cast<char>(*character);
    ::SysFreeString(name);
  }
  accessible->Release();
  return text;
}

void TypeTab(bool backwards) {
  if (backwards) {
    TypeKeys({VK_SHIFT, VK_TAB});
  } else {
    TypeKeys({VK_TAB});
  }
}

// The outer size that holds that client area, as a drag of the frame asks.
void ResizeClientArea(TForm& form, int width, int height) {
  const SIZE frame = FrameOf(Win32Handle(form));
  ::SetWindowPos(Win32Handle(form), nullptr, 0, 0, width + frame.cx, height + frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ProcessMessages();
}

TPlace WindowPlace(TForm& form) {
  RECT outer{};
  ::GetWindowRect(Win32Handle(form), &outer);
  RECT client{};
  ::GetClientRect(Win32Handle(form), &client);
  return {outer.left, outer.top, client.right, client.bottom};
}

// The limits a drag of the frame meets, less the frame.
TSizeLimits ClientLimits(TForm& form) {
  MINMAXINFO limits{};
  limits.ptMaxTrackSize = {10000, 10000};
  ::SendMessageA(Win32Handle(form), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const SIZE frame = FrameOf(Win32Handle(form));
  return {limits.ptMinTrackSize.x - frame.cx, limits.ptMaxTrackSize.x - frame.cx, limits.ptMinTrackSize.y - frame.cy,
          limits.ptMaxTrackSize.y - frame.cy};
}

std::string WindowCaption(TForm& form) { return TextOf(Win32Handle(form)); }

TPlace PlaceOf(TForm& form, std::string_view control) {
  const HWND window = FindControl(form, std::string(control));
  RECT place{};
  ::GetWindowRect(window, &place);
  ::MapWindowPoints(nullptr, Win32Handle(form), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

bool StandsOnTheWindow(TForm& form, std::string_view control) {
  return ::GetParent(FindControl(form, std::string(control))) == Win32Handle(form);
}

TTextSize TextSize(TForm& form, std::string_view control) {
  const HWND window = FindControl(form, std::string(control));
  const SIZE size = TextExtent(window, TextOf(window));
  return {size.cx, size.cy};
}

std::string ShownText(TForm& form, std::string_view control) {
  const HWND window = FindControl(form, std::string(control));
  if (IsOfClass(window, STATUSCLASSNAMEA)) {
    std::string text(LOWORD(::SendMessageA(window, SB_GETTEXTLENGTHA, 0, 0)) + 1, '\0');
    text.resize(LOWORD(::SendMessageA(window, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()))));
    return text;
  }
  // The edit control ends its lines with CR LF.
  std::string lines;
  for (const char character : TextOf(window)) {
    if (character != '\r') lines += character;
  }
  return lines;
}

TMemoStyle MemoStyle(TForm& form, std::string_view memo) {
  const LONG style = ::GetWindowLongA(FindControl(form, std::string(memo)), GWL_STYLE);
  // A multi-line edit control wraps its lines unless it scrolls sideways.
  if ((style & ES_MULTILINE) == 0) throw std::runtime_error(std::string(memo) + " is no multi-line edit control");
  return {(style & ES_READONLY) != 0, (style & ES_AUTOHSCROLL) == 0, (style & WS_VSCROLL) != 0,
          (style & WS_HSCROLL) != 0};
}

// The rows of the box's text rectangle, in lines of its font, from the first
// line in view to the text's end.
TLinesInView LinesInView(TForm& form, std::string_view memo) {
  const HWND box = FindControl(form, std::string(memo));
  const auto first = static_cast<int>(::SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0));
  RECT text{};
  ::SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  const int rows = (text.bottom - text.top) / TextExtent(box, "Lap").cy;
  const auto lines = static_cast<int>(::SendMessageA(box, EM_GETLINECOUNT, 0, 0));
  return {first, std::min(rows, lines - first)};
}

void ScrollToTop(TForm& form, std::string_view memo) {
  ::SendMessageA(FindControl(form, std::string(memo)), WM_VSCROLL, SB_TOP, 0);
}

// The grip is where the bar's hit test says the window's corner is.
TStatusBarShape StatusBarShape(TForm& form, std::string_view bar) {
  const HWND window = FindControl(form, std::string(bar));
  RECT place{};
  ::GetWindowRect(window, &place);
  const bool grip =
      (::GetWindowLongA(window, GWL_STYLE) & SBARS_SIZEGRIP) != 0 &&
      ::SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(place.right - 2, place.bottom - 2)) == HTBOTTOMRIGHT;
  const int panels =
      ::SendMessageA(window, SB_ISSIMPLE, 0, 0) ? 1 : static_cast<int>(::SendMessageA(window, SB_GETPARTS, 0, 0));
  return {panels, grip};
}

// As the dialog manager reads it: the letter after the first single "&" of
// a button's text, or of a static's that does not show its "&" as it is.
char AccessKey(TForm& form, std::string_view control) {
  const HWND window = FindControl(form, std::string(control));
  const bool prefixed = IsOfClass(window, WC_BUTTONA) ||
                        (IsOfClass(window, WC_STATICA) && (::GetWindowLongA(window, GWL_STYLE) & SS_NOPREFIX) == 0);
  if (!prefixed) return '\0';
  const std::string text = TextOf(window);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    ++i;  // "&&" is an "&" shown
  }
  return '\0';
}

std::string AccessibleName(TForm& form, std::string_view control) {
  return AccessibleName(FindControl(form, std::string(control)));
}

TShownFont WindowFont(TForm& form) { return ShownFont(Win32Handle(form)); }

TShownFont FontOf(TForm& form, std::string_view control) { return ShownFont(FindControl(form, std::string(control))); }

std::string FocusedControl(TForm& form) {
  const HWND focus = ::GetFocus();
  for (TComponent* component : form.Components()) {
    const HWND control = FindWin32Control(Win32Handle(form), component->Name());
    if (control != nullptr && control == focus) return component->Name();
  }
  return "";
}

std::string Announcement(TForm& form) {
  const HWND region = Win32AnnouncementRegion(Win32Handle(form));
  return region != nullptr ? WindowText(region) : std::string();
}

}  // namespace Quorvane::Testing

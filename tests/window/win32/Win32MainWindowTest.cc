// The main window on the Win32 backend, as the program builds it from its
// stored layout: what a person sees (texts, places, fonts, the keys of a
// dialog, focus) and how it follows a resize, read back from the native
// windows with the system's own functions.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/win32/Win32Accessibility.h"
#include "forms/win32/Win32Window.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

// A place in the client area of the form's window.
struct TPlace {
  int Left, Top, Width, Height;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

std::ostream& operator<<(std::ostream& out, const TPlace& place) {
  return out << place.Left << ", " << place.Top << ", " << place.Width << " x " << place.Height;
}

TPlace PlaceOf(HWND control) {
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

LOGFONTA FontOf(HWND window) {
  LOGFONTA face{};
  ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)), sizeof face, &face);
  return face;
}

// The size of the text in the window's font, measured apart from the code under test.
SIZE TextExtent(HWND window, const std::string& text) {
  const HDC context = ::GetDC(window);
  const HGDIOBJ previous = ::SelectObject(context, reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(context, previous);
  ::ReleaseDC(window, context);
  return size;
}

std::string ClipboardText() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return "(clipboard busy)";
  if (const HANDLE data = ::GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

// The name an accessibility tool reads for the window, through the
// system's own accessible object for its kind of control.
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

class Win32MainWindowTest : public testing::Test {
 protected:
  HWND Window() const { return Win32Handle(*FForm); }
  HWND Control(const std::string& name) const { return FindControl(*FForm, name); }
  std::string FocusName() const {
    const TWin32ChildPeer* focus = TWin32ChildPeer::Of(::GetFocus());
    return focus != nullptr && ::IsChild(Window(), ::GetFocus()) ? focus->Name() : "(none of the window's)";
  }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(Win32MainWindowTest, WindowHasItsStoredSettings) {
  EXPECT_EQ(WindowText(Window()), "Quorvane");
  RECT outer{};
  ::GetWindowRect(Window(), &outer);
  EXPECT_EQ(outer.left, 193);
  EXPECT_EQ(outer.top, 141);
  RECT client{};
  ::GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, 352);
  EXPECT_EQ(client.bottom, 333);
  // The outer size is the client area in the frame the system draws.
  const DWORD style = static_cast<DWORD>(::GetWindowLongA(Window(), GWL_STYLE));
  RECT framed = client;
  ::AdjustWindowRectEx(&framed, style, FALSE, static_cast<DWORD>(::GetWindowLongA(Window(), GWL_EXSTYLE)));
  EXPECT_EQ(outer.right - outer.left, framed.right - framed.left);
  EXPECT_EQ(outer.bottom - outer.top, framed.bottom - framed.top);
  for (const DWORD part : {WS_CAPTION, WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
    EXPECT_EQ(style & part, part) << std::hex << part;
  char className[64];
  ::GetClassNameA(Window(), className, sizeof className);
  EXPECT_STREQ(className, "TForm");

  // The width is held, the height is free.
  MINMAXINFO limits{};
  limits.ptMaxTrackSize = {10000, 10000};
  ::SendMessageA(Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, outer.right - outer.left);
  EXPECT_EQ(limits.ptMaxTrackSize.x, outer.right - outer.left);
  EXPECT_LT(limits.ptMinTrackSize.y, outer.bottom - outer.top);
  EXPECT_GT(limits.ptMaxTrackSize.y, outer.bottom - outer.top);

  const LOGFONTA font = FontOf(Window());
  EXPECT_STREQ(font.lfFaceName, "Arial");
  EXPECT_EQ(font.lfHeight, -12);

  // clBtnFace behind the controls, as the screen shows it.
  ASSERT_TRUE(ShowActive(*FForm));
  const HDC context = ::GetDC(Window());
  EXPECT_EQ(::GetPixel(context, 4, 4), ::GetSysColor(COLOR_BTNFACE));
  ::ReleaseDC(Window(), context);
}

TEST_F(Win32MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  const std::map<std::string, TPlace> places = {
      {"btnStart", {56, 120, 75, 25}}, {"btnStop", {144, 120, 75, 25}},   {"btnLap", {232, 120, 75, 25}},
      {"btnTest", {56, 152, 75, 25}},  {"btnClear", {144, 152, 75, 25}},  {"btnExit", {232, 152, 75, 25}},
      {"Memo1", {40, 184, 273, 128}},  {"StatusBar1", {0, 314, 352, 19}},
  };
  for (const auto& [name, place] : places) EXPECT_EQ(PlaceOf(Control(name)), place) << name;

  // Each label takes the size of its text in its font, from its stored
  // place: at least GDI's measure, wider where the glyphs' ink reaches
  // beyond it (Win32LabelInkTest.cc).
  const std::map<std::string, POINT> labels = {
      {"Label1", {32, 40}}, {"Label2", {32, 64}}, {"Label3", {32, 88}}, {"Label4", {16, 8}}};
  for (const auto& [name, corner] : labels) {
    const HWND label = Control(name);
    const SIZE text = TextExtent(label, WindowText(label));
    const TPlace place = PlaceOf(label);
    EXPECT_EQ(place.Left, corner.x) << name;
    EXPECT_EQ(place.Top, corner.y) << name;
    EXPECT_GE(place.Width, text.cx) << name;
    EXPECT_LE(place.Width, text.cx + text.cy) << name;
    EXPECT_EQ(place.Height, text.cy) << name;
  }
  EXPECT_GT(PlaceOf(Control("Label1")).Width, 38);  // wider than stored: "Frequency / Hz = 1193180"
  FForm->Label3->SetCaption("Elapsed Time / msec = 123456789012345 and then some more text");
  EXPECT_GT(PlaceOf(Control("Label3")).Width, PlaceOf(Control("Label1")).Width);

  const TPlace memo = PlaceOf(Control("Memo1"));
  const TPlace statusBar = PlaceOf(Control("StatusBar1"));
  EXPECT_EQ(statusBar.Top - (memo.Top + memo.Height), 2);
}

TEST_F(Win32MainWindowTest, TextsFontsAndAccessKeysAreTheStoredOnes) {
  const std::map<std::string, std::string> texts = {
      {"Label1", "Frequency / Hz = 1193180"},
      {"Label2", "Tick / msec = 0.00083809651519469"},
      {"Label3", "Elapsed Time / msec = 0"},
      {"Label4", "Quorvane"},
      {"btnStart", "&Start"},
      {"btnStop", "Sto&p"},
      {"btnLap", "&Lap"},
      {"btnTest", "&Test"},
      {"btnClear", "&Clear"},
      {"btnExit", "E&xit"},
      {"Memo1", ""},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(WindowText(Control(name)), text) << name;
  // The labels show an "&" as it is; the buttons take it for their access
  // key, and are named without it.
  for (const char* name : {"Label1", "Label4"})
    EXPECT_NE(::GetWindowLongA(Control(name), GWL_STYLE) & SS_NOPREFIX, 0) << name;
  const std::map<std::string, std::string> accessibleNames = {
      {"btnStart", "Start"}, {"btnStop", "Stop"}, {"btnLap", "Lap"},      {"btnTest", "Test"},
      {"btnClear", "Clear"}, {"btnExit", "Exit"}, {"Label4", "Quorvane"}, {"Label3", "Elapsed Time / msec = 0"}};
  for (const auto& [name, accessibleName] : accessibleNames)
    EXPECT_EQ(AccessibleName(Control(name)), accessibleName) << name;

  struct TFontRow {
    const char* Name;
    const char* Face;
    LONG Height;
    bool Bold;
  };
  const TFontRow fonts[] = {
      {"Label1", "Arial", -12, false},  {"Label2", "Arial", -12, false},      {"Label3", "Arial", -12, false},
      {"Label4", "Arial", -16, true},   {"btnStart", "Arial", -12, false},    {"btnStop", "Arial", -12, false},
      {"btnLap", "Arial", -12, false},  {"btnTest", "Arial", -12, false},     {"btnClear", "Arial", -12, false},
      {"btnExit", "Arial", -12, false}, {"Memo1", "Courier New", -12, false},
  };
  // Where a face is missing (under Wine, say), the system draws one of the
  // same metrics instead.
  const std::map<std::string, std::string> sameMetrics = {{"Arial", "Liberation Sans"},
                                                          {"Courier New", "Liberation Mono"}};
  for (const TFontRow& row : fonts) {
    const LOGFONTA font = FontOf(Control(row.Name));
    EXPECT_STREQ(font.lfFaceName, row.Face) << row.Name;
    EXPECT_EQ(font.lfHeight, row.Height) << row.Name;
    EXPECT_EQ(font.lfWeight >= FW_BOLD, row.Bold) << row.Name;
    // The face drawn is that height: its ascent and descent less leading.
    const HDC context = ::GetDC(Control(row.Name));
    const HGDIOBJ previous =
        ::SelectObject(context, reinterpret_cast<HFONT>(::SendMessageA(Control(row.Name), WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(context, &metrics);
    char drawn[LF_FACESIZE] = {};
    ::GetTextFaceA(context, sizeof drawn, drawn);
    ::SelectObject(context, previous);
    ::ReleaseDC(Control(row.Name), context);
    // The character height, as the face's rounding of ascent and descent gives it.
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, -row.Height, 1) << row.Name;
    EXPECT_TRUE(drawn == std::string(row.Face) || drawn == sameMetrics.at(row.Face))
        << row.Name << " is drawn in " << drawn;
    // TMPF_FIXED_PITCH set means a variable pitch.
    EXPECT_EQ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, std::string(row.Face) == "Courier New") << row.Name;
  }
  // The status bar keeps the system's font: none of the layout's.
  EXPECT_STRNE(FontOf(Control("StatusBar1")).lfFaceName, "Arial");
}

// The log's name comes from the system's property services for accessible
// objects, where the system has them.
TEST_F(Win32MainWindowTest, LogIsNamedLogWhereThePropertyServicesAllow) {
  // A window of the test's own asks whether the system can name one at all.
  const HWND probe = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 0, 0, Window(), nullptr, nullptr, nullptr);
  const bool named = Win32Accessibility::SetName(probe, "probe");
  ::DestroyWindow(probe);
  if (!named)
    GTEST_SKIP() << "the system's property services for accessible objects cannot name a window (Wine's do not)";
  EXPECT_EQ(AccessibleName(Control("Memo1")), "Log");
}

TEST_F(Win32MainWindowTest, ResizingTheHeightMovesOnlyTheMemoBottomAndTheStatusBar) {
  std::map<std::string, TPlace> before;
  for (TComponent* component : FForm->Components()) {
    if (component->ClassType().InheritsFrom(TControl::ClassInfo))
      before[component->Name()] = PlaceOf(Control(component->Name()));
  }
  RECT outer{};
  ::GetWindowRect(Window(), &outer);
  for (const int change : {100, -60, 0}) {
    SCOPED_TRACE(change);
    // Wider too, as a window manager that ignores the limits would ask: the width stays.
    ::SetWindowPos(Window(), nullptr, 0, 0, outer.right - outer.left + 150, outer.bottom - outer.top + change,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    ::GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 352);
    EXPECT_EQ(client.bottom, 333 + change);
    EXPECT_EQ(FForm->Width(), 360);
    EXPECT_EQ(FForm->Height(), 360 + change);
    for (const auto& [name, place] : before) {
      TPlace expected = place;
      if (name == "Memo1") expected.Height += change;
      if (name == "StatusBar1") expected.Top += change;
      EXPECT_EQ(PlaceOf(Control(name)), expected) << name;
    }
  }
}

TEST_F(Win32MainWindowTest, TabAndShiftTabWalkTheTabOrderAsInADialog) {
  ASSERT_TRUE(ShowActive(*FForm));
  EXPECT_TRUE(WaitUntil([&] { return FocusName() == "btnStart"; })) << FocusName();
  for (const char* next : {"btnStop", "btnLap", "btnTest", "btnClear", "btnExit", "Memo1", "btnStart"}) {
    TypeKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusName() == next; })) << next << ", not " << FocusName();
  }
  for (const char* previous : {"Memo1", "btnExit"}) {
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusName() == previous; })) << previous << ", not " << FocusName();
  }
  // The focused button is the default one, drawn so; the others are not.
  EXPECT_NE(::SendMessageA(Control("btnExit"), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  EXPECT_EQ(::SendMessageA(Control("btnStart"), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
}

// The keys a Windows user expects of a dialog's buttons.
TEST_F(Win32MainWindowTest, EnterSpaceAndABareAccessLetterClickTheButtons) {
  ASSERT_TRUE(ShowActive(*FForm));
  TMemoLines& log = FForm->Memo1->Lines();
  const struct {
    WORD Key;
    const char* Focus;  // where the focus is before the key
    const char* Line;   // the new log line begins so
  } steps[] = {
      {VK_RETURN, "btnStart", "Started"}, {VK_SPACE, "btnStart", "ReStarted"},
      {'L', "btnStart", "Lap: "},      // a button has the focus: the bare letter is an access key
      {VK_RETURN, "btnLap", "Lap: "},  // which moved the focus to its button
      {'P', "btnLap", "Stopped: "},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(WaitUntil([&] { return FocusName() == step.Focus; })) << step.Focus << ", not " << FocusName();
    const int before = log.Count();
    TypeKeys({step.Key});
    EXPECT_TRUE(WaitUntil([&] { return log.Count() == before + 1; })) << step.Line;
    if (log.Count() > before) {
      EXPECT_EQ(log[before].rfind(step.Line, 0), 0u) << log[before];
    }
  }
}

TEST_F(Win32MainWindowTest, LogIsReadOnlyYetSelectableAndCopyable) {
  const HWND memo = Control("Memo1");
  const LONG style = ::GetWindowLongA(memo, GWL_STYLE);
  EXPECT_NE(style & ES_READONLY, 0);
  EXPECT_NE(style & ES_MULTILINE, 0);
  EXPECT_NE(style & ES_AUTOHSCROLL, 0);  // no word wrap
  EXPECT_NE(style & WS_VSCROLL, 0);
  EXPECT_EQ(style & WS_HSCROLL, 0);
  EXPECT_GT(static_cast<DWORD>(::SendMessageA(memo, EM_GETLIMITTEXT, 0, 0)), 100'000'000u);
  FForm->Memo1->Lines().Add("Started");
  FForm->Memo1->Lines().Add("Stopped: 0");
  ASSERT_TRUE(ShowActive(*FForm));
  ::SetFocus(memo);
  // Typing changes nothing: what Ctrl+A and Ctrl+C copy next shows it.
  TypeKeys({'X'});
  TypeKeys({VK_CONTROL, 'A'});
  TypeKeys({VK_CONTROL, 'C'});
  EXPECT_TRUE(WaitUntil([] { return ClipboardText() == "Started\r\nStopped: 0"; })) << ClipboardText();
  EXPECT_EQ(WindowText(memo), "Started\r\nStopped: 0");
  // Selecting by keys alone: the last line.
  TypeKeys({VK_CONTROL, VK_END});
  TypeKeys({VK_SHIFT, VK_HOME});
  TypeKeys({VK_CONTROL, 'C'});
  EXPECT_TRUE(WaitUntil([] { return ClipboardText() == "Stopped: 0"; })) << ClipboardText();
}

TEST_F(Win32MainWindowTest, LogKeepsTheNewestLineInView) {
  ASSERT_TRUE(ShowActive(*FForm));
  const HWND memo = Control("Memo1");
  TMemoLines& lines = FForm->Memo1->Lines();
  for (int i = 0; i < 200; ++i) lines.Add("Lap #" + std::to_string(i));
  EXPECT_EQ(lines.Count(), 200);
  EXPECT_EQ(::SendMessageA(memo, EM_GETLINECOUNT, 0, 0), 200);
  EXPECT_EQ(lines[0], "Lap #0");
  EXPECT_EQ(lines[199], "Lap #199");
  // The last line is the last one the box shows.
  RECT box{};
  ::SendMessageA(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&box));
  const int lineHeight = TextExtent(memo, "Lap").cy;
  const LRESULT visible = (box.bottom - box.top) / lineHeight;
  EXPECT_EQ(::SendMessageA(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 200 - visible);

  // Within an update the lines arrive without scrolling or painting; its end shows the last.
  ::SendMessageA(memo, WM_VSCROLL, SB_TOP, 0);
  {
    const TMemoLines::TUpdate outer(lines);
    {
      const TMemoLines::TUpdate inner(lines);
      for (int i = 200; i < 300; ++i) lines.Add("Lap #" + std::to_string(i));
    }
    EXPECT_EQ(::SendMessageA(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  }
  EXPECT_EQ(::SendMessageA(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 300 - visible);
  EXPECT_EQ(lines.Count(), 300);
  EXPECT_EQ(lines[299], "Lap #299");

  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(WindowText(memo), "");
  lines.Add("Started");
  EXPECT_EQ(WindowText(memo), "Started");
}

TEST_F(Win32MainWindowTest, StatusBarIsOneSimplePanelWithASizeGrip) {
  const HWND bar = Control("StatusBar1");
  EXPECT_NE(::GetWindowLongA(bar, GWL_STYLE) & SBARS_SIZEGRIP, 0);
  EXPECT_TRUE(::SendMessageA(bar, SB_ISSIMPLE, 0, 0));
  // The grip in the bottom right corner sizes the window.
  RECT place{};
  ::GetWindowRect(bar, &place);
  EXPECT_EQ(::SendMessageA(bar, WM_NCHITTEST, 0, MAKELPARAM(place.right - 2, place.bottom - 2)), HTBOTTOMRIGHT);
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "");
  FForm->StatusBar1->SetSimpleText("Running...");
  char text[64] = {};
  ::SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Running...");
  EXPECT_EQ(FForm->StatusBar1->SimpleText(), "Running...");
}

}  // namespace
}  // namespace Quorvane::Testing

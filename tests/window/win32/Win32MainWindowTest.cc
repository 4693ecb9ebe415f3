// The main window on the Win32 backend, what Win32 alone has of it: the
// frame the system draws, the window class, the default button, a double
// click's second press, the edit control's limit of text and its lines
// at the height the window asks for three, read back
// with the system's own functions; the window's end when it is destroyed. The rest is
// MainWindowTest.cc's.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/Application.h"
#include "forms/Memo.h"
#include "forms/win32/Win32Accessibility.h"
#include "forms/win32/Win32Dpi.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

class Win32MainWindowTest : public testing::Test {
 protected:
  HWND Window() const { return Win32Handle(*FForm); }
  HWND Control(const std::string& name) const { return FindControl(*FForm, name); }
  std::string FocusName() const { return FocusedControl(*FForm); }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(Win32MainWindowTest, WindowHasItsFrameClassAndColour) {
  // The outer size is the client area in the frame the system draws.
  RECT outer{};
  ::GetWindowRect(Window(), &outer);
  RECT client{};
  ::GetClientRect(Window(), &client);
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

  // clBtnFace behind the controls, as the screen shows it.
  ASSERT_TRUE(ShowActive(*FForm));
  const HDC context = ::GetDC(Window());
  EXPECT_EQ(::GetPixel(context, 4, 4), ::GetSysColor(COLOR_BTNFACE));
  ::ReleaseDC(Window(), context);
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

// The focused button is the default one, drawn so; the others are not.
TEST_F(Win32MainWindowTest, TheFocusedButtonIsTheDefaultOne) {
  ASSERT_TRUE(ShowActive(*FForm));
  for (const char* next : {"btnStop", "btnLap", "btnTest", "btnClear", "btnExit"}) {
    TypeTab();
    EXPECT_TRUE(WaitUntil([&] { return FocusName() == next; })) << next << ", not " << FocusName();
  }
  EXPECT_NE(::SendMessageA(Control("btnExit"), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  EXPECT_EQ(::SendMessageA(Control("btnStart"), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
}

// The second press of a double click is a press like the first: it runs
// Start again, as the mouse button is let go.
TEST_F(Win32MainWindowTest, ADoubleClicksSecondPressIsAPressToo) {
  ASSERT_TRUE(ShowActive(*FForm));
  MouseDown(*FForm, "btnStart");
  MouseUp(*FForm, "btnStart");
  ASSERT_EQ(Announcement(*FForm), "Started");
  MouseDown(*FForm, "btnStart");
  EXPECT_TRUE(IsPushed(*FForm, "btnStart"));
  EXPECT_EQ(Announcement(*FForm), "Started") << "the second press ran as it went down";
  MouseUp(*FForm, "btnStart");
  EXPECT_EQ(Announcement(*FForm), "ReStarted");
}

// The edit control's own limit of text would stop a long session's log.
TEST_F(Win32MainWindowTest, LogHoldsMoreThanTheEditControlsDefault) {
  EXPECT_GT(static_cast<DWORD>(::SendMessageA(Control("Memo1"), EM_GETLIMITTEXT, 0, 0)), 100'000'000u);
}

// Sized to the height the window asks for a memo of three lines, the log
// shows three whole lines at its end, as its edit control places them.
TEST_F(Win32MainWindowTest, TheLogAtTheHeightOfThreeLinesShowsThreeWholeLines) {
  TMemo& memo = *FForm->Memo1;
  for (int line = 0; line < 20; ++line) memo.Lines().Add("Lap: 0." + std::to_string(line));
  const int height = FForm->Peer().MemoHeight(TMemo::LeastLines, memo.Font(), memo.HorizontalScrollBar());
  const HWND log = Control("Memo1");
  RECT place{};
  ::GetWindowRect(log, &place);
  ::SetWindowPos(log, nullptr, 0, 0, place.right - place.left, Win32Dpi::Scaled(height, Win32Dpi::Of(Window())),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageA(log, WM_VSCROLL, SB_BOTTOM, 0);

  const HDC context = ::GetDC(log);
  const HGDIOBJ previous = ::SelectObject(context, reinterpret_cast<HFONT>(::SendMessageA(log, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(context, &metrics);
  ::SelectObject(context, previous);
  ::ReleaseDC(log, context);
  RECT client{};
  ::GetClientRect(log, &client);
  const int lines = static_cast<int>(::SendMessageA(log, EM_GETLINECOUNT, 0, 0));
  ASSERT_EQ(lines, 20);
  int whole = 0;
  for (int line = 0; line < lines; ++line) {
    const LRESULT start = ::SendMessageA(log, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    const LRESULT at = ::SendMessageA(log, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
    const int top = static_cast<short>(HIWORD(at));
    if (at != -1 && top >= 0 && top + metrics.tmHeight <= client.bottom) ++whole;
  }
  EXPECT_GE(whole, 3) << "the log's client area is " << client.bottom << " pixels high";
}

constexpr int UnheardStatus = 99;
void CALLBACK EndTheLoopUnheard(HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(UnheardStatus); }

// Destroyed by anyone but its peer (as on Windows only code of its own
// thread can), the main form's window ends the event loop with status 0,
// as a close does.
TEST(Win32MainWindowDestroyedTest, TheMainWindowDestroyedFromOutsideEndsTheProgramWithStatusZero) {
  TCounterDouble counter(1193180);
  TApplication& application = TestApplication();
  TFormMain* form = application.CreateForm<TFormMain>();
  ASSERT_NE(form, nullptr);
  const HWND window = Win32Handle(*form);
  Later([window] { ::DestroyWindow(window); });
  // Should the loop run on, it ends with another status 10 s later.
  const UINT_PTR bound = ::SetTimer(nullptr, 0, 10000, &EndTheLoopUnheard);
  EXPECT_EQ(application.Run(), 0) << UnheardStatus << ": the loop ran on for 10 s after the window was destroyed";
  ::KillTimer(nullptr, bound);
  EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
}  // namespace Quorvane::Testing

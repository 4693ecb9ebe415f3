// The main window on the Win32 backend, what Win32 alone has of it: the
// frame the system draws, the window class, the keys of a dialog's buttons,
// and the edit control's limit of text, read back with the system's own
// functions; the window's end when it is destroyed. The rest is
// MainWindowTest.cc's.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/win32/Win32Accessibility.h"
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

// Each press runs its command where a dialog marks it, as on Qt: Return and
// a letter as the key goes down, Space and the mouse as they are let go (a
// double click's second press too); a key held down presses once.
TEST_F(Win32MainWindowTest, EachPressRunsAtItsMomentAndAHeldKeyPressesOnce) {
  ASSERT_TRUE(ShowActive(*FForm));
  TMemoLines& log = FForm->Memo1->Lines();
  const auto key = [](WORD code, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof input);
  };
  RECT lap{};
  ::GetWindowRect(Control("btnLap"), &lap);
  const auto mouse = [&](bool down) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dx = static_cast<LONG>(((lap.left + lap.right) / 2 * 65536LL + width - 1) / width);
    input[0].mi.dy = static_cast<LONG>(((lap.top + lap.bottom) / 2 * 65536LL + height - 1) / height);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(2, input, sizeof(INPUT));
  };
  // What a press that should not have run yet would have done by now.
  const auto settle = [] {
    const DWORD end = ::GetTickCount() + 300;
    while (::GetTickCount() < end) ProcessMessages();
  };

  // The mouse on Lap, twice in a row: a click, then a double click.
  for (int press = 0; press < 2; ++press) {
    const int before = log.Count();
    mouse(true);
    settle();
    EXPECT_EQ(log.Count(), before) << "press " << press << " clicked as the mouse went down";
    mouse(false);
    EXPECT_TRUE(WaitUntil([&] { return log.Count() == before + 1; })) << "press " << press;
  }
  ASSERT_TRUE(WaitUntil([&] { return FocusName() == "btnLap"; }));

  const struct {
    const char* Name;
    std::vector<WORD> Held;  // down before, up after
    WORD Key;
    bool AtKeyDown;
  } rows[] = {{"Return", {}, VK_RETURN, true},
              {"L alone", {}, 'L', true},
              {"Alt+L", {VK_MENU}, 'L', true},
              {"Space", {}, VK_SPACE, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    for (const WORD held : row.Held) key(held, true);
    const int before = log.Count();
    key(row.Key, true);
    if (row.AtKeyDown) {
      EXPECT_TRUE(WaitUntil([&] { return log.Count() == before + 1; })) << "nothing as the key went down";
    } else {
      settle();
      EXPECT_EQ(log.Count(), before) << "clicked as the key went down";
    }
    // Held: the key comes down again and again, and presses no more.
    for (int repeat = 0; repeat < 3; ++repeat) key(row.Key, true);
    key(row.Key, false);
    for (const WORD held : row.Held) key(held, false);
    EXPECT_TRUE(WaitUntil([&] { return log.Count() >= before + 1; }));
    settle();
    EXPECT_EQ(log.Count(), before + 1);
  }
}

// The edit control's own limit of text would stop a long session's log.
TEST_F(Win32MainWindowTest, LogHoldsMoreThanTheEditControlsDefault) {
  EXPECT_GT(static_cast<DWORD>(::SendMessageA(Control("Memo1"), EM_GETLIMITTEXT, 0, 0)), 100'000'000u);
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

// Quorvane.exe started as a user starts it: its window found by its caption,
// driven by real mouse clicks and keys, and ended by Exit and by the close
// box, each with status 0; and the manifest it carries.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <optional>
#include <string>

#include "tests/window/win32/ProgramPath.h"
#include "tests/window/win32/RealInput.h"

namespace Quorvane::Testing {
namespace {

// The text of a window of another process: asked of it with WM_GETTEXT,
// since GetWindowTextA gives only the text it was created with.
std::string TextOf(HWND window) {
  char text[4096] = {};
  DWORD_PTR unused = 0;
  ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &unused);
  return text;
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  ::GetClassNameA(window, name, sizeof name);
  return name;
}

// The program in a process of its own, ended at the latest when this goes.
class TRunningProgram {
 public:
  TRunningProgram() {
    std::string commandLine;
    commandLine.append("\"").append(ProgramPath()).append("\"");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &FProcess))
      return;
    ::WaitForInputIdle(FProcess.hProcess, 10000);
    for (int attempt = 0; attempt < 200 && FWindow == nullptr; ++attempt) {
      ::EnumWindows(&TakeOwnWindow, reinterpret_cast<LPARAM>(this));
      if (FWindow == nullptr) ::Sleep(50);
    }
  }

  ~TRunningProgram() {
    if (FProcess.hProcess == nullptr) return;
    if (!ExitStatus(0)) ::TerminateProcess(FProcess.hProcess, 1);
    ::CloseHandle(FProcess.hThread);
    ::CloseHandle(FProcess.hProcess);
  }

  TRunningProgram(const TRunningProgram&) = delete;
  TRunningProgram& operator=(const TRunningProgram&) = delete;

  // Its shown top-level window, or nullptr.
  HWND Window() const { return FWindow; }

  // The text of its child window whose text begins so, or "" where none does.
  std::string ChildText(const std::string& start) const {
    for (HWND child = ::GetWindow(FWindow, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
      const std::string text = TextOf(child);
      if (text.rfind(start, 0) == 0) return text;
    }
    return "";
  }

  // The child window of that class, and of that text where one is given.
  HWND Child(const char* className, const char* text = nullptr) const {
    for (HWND child = ::GetWindow(FWindow, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (ClassOf(child) == className && (text == nullptr || TextOf(child) == text)) return child;
    }
    return nullptr;
  }

  // The exit status once it ends within the time, in milliseconds.
  std::optional<DWORD> ExitStatus(DWORD milliseconds) const {
    if (::WaitForSingleObject(FProcess.hProcess, milliseconds) != WAIT_OBJECT_0) return std::nullopt;
    DWORD status = 0;
    ::GetExitCodeProcess(FProcess.hProcess, &status);
    return status;
  }

 private:
  static BOOL CALLBACK TakeOwnWindow(HWND window, LPARAM data) {
    auto& program = *reinterpret_cast<TRunningProgram*>(data);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != program.FProcess.dwProcessId || !::IsWindowVisible(window)) return TRUE;
    program.FWindow = window;
    return FALSE;
  }

  PROCESS_INFORMATION FProcess{};
  HWND FWindow = nullptr;
};

// A click in the middle of the window.
void MouseClick(HWND window) {
  RECT place{};
  ::GetWindowRect(window, &place);
  SendClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
}

// Waits up to 10 seconds for the condition to hold; whether it does.
bool WaitUntil(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (condition()) return true;
    ::Sleep(50);
  }
  return false;
}

// Waits for the program to get the window's text there.
bool WaitForText(HWND window, const std::function<bool(const std::string&)>& condition) {
  return WaitUntil([&] { return condition(TextOf(window)); });
}

// A click on the window, clear of its controls, makes it the active one;
// without a window manager, X gives the keyboard to the window under the
// pointer, which stays there. Whether it became the active one.
bool MakeActive(HWND window) {
  POINT corner{2, 2};
  ::ClientToScreen(window, &corner);
  SendClickAt(corner);
  ::SetForegroundWindow(window);
  return WaitUntil([&] { return ::GetForegroundWindow() == window; });
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(ProgramTest, ClicksAndKeysReachTheCommandsAndExitEndsWithStatusZero) {
  TRunningProgram program;
  ASSERT_NE(program.Window(), nullptr) << "Quorvane.exe showed no window";
  EXPECT_EQ(TextOf(program.Window()), "Quorvane");
  EXPECT_EQ(ClassOf(program.Window()), "TForm");
  const HWND log = program.Child("Edit");
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(MakeActive(program.Window()));

  // The log's lines end in CR LF, as a Windows text box writes them.
  MouseClick(program.Child("Button", "&Start"));
  EXPECT_TRUE(WaitForText(log, [](const std::string& text) { return text == "Started"; })) << TextOf(log);
  MouseClick(program.Child("Button", "&Lap"));
  EXPECT_TRUE(WaitForText(log, [](const std::string& text) { return text.rfind("Started\r\nLap: ", 0) == 0; }))
      << TextOf(log);
  SendKeys({VK_MENU, 'P'});
  EXPECT_TRUE(WaitForText(log, [](const std::string& text) { return Contains(text, "\r\nStopped: "); })) << TextOf(log);
  MouseClick(program.Child("Button", "&Clear"));
  EXPECT_TRUE(WaitForText(log, [](const std::string& text) { return text.empty(); })) << TextOf(log);

  SendKeys({VK_MENU, 'X'});
  EXPECT_EQ(program.ExitStatus(10000), std::optional<DWORD>(0));
}

TEST(ProgramTest, TheCloseBoxEndsItWithStatusZero) {
  TRunningProgram program;
  ASSERT_NE(program.Window(), nullptr) << "Quorvane.exe showed no window";
  // What the system sends when the close box is clicked.
  ::PostMessageA(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(program.ExitStatus(10000), std::optional<DWORD>(0));
}

// The user's decimal symbol, as the Control Panel stores it, for the
// program started next; the one found is put back at the end.
class ProgramDecimalSymbolTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t symbol[8] = {};
    DWORD size = sizeof symbol;
    if (::RegGetValueW(HKEY_CURRENT_USER, Key, L"sDecimal", RRF_RT_REG_SZ, nullptr, symbol, &size) == ERROR_SUCCESS)
      FSaved = symbol;
  }
  void TearDown() override {
    if (FSaved) SetUserSymbol(FSaved->c_str());
    else ::RegDeleteKeyValueW(HKEY_CURRENT_USER, Key, L"sDecimal");
  }
  static void SetUserSymbol(const wchar_t* symbol) {
    const DWORD size = static_cast<DWORD>((std::wcslen(symbol) + 1) * sizeof(wchar_t));
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, Key, L"sDecimal", REG_SZ, symbol, size), ERROR_SUCCESS);
  }

 private:
  static constexpr const wchar_t* Key = L"Control Panel\\International";
  std::optional<std::wstring> FSaved;
};

// Whether the text is a value text written with that separator and has one:
// digits, the separator, and nothing else but an exponent's "E" and "-".
bool WrittenWith(const std::string& value, char separator) {
  return value.find(separator) != std::string::npos &&
         value.find_first_not_of(std::string("0123456789E-") + separator) == std::string::npos;
}

// A symbol the ANSI code page lacks (code page 1252 has no U+066B, the
// Arabic decimal separator) is no symbol of the program's texts: every
// value is written with "." as with no symbol, and never with the "?" the
// code page would make of it. One it holds stands in every value.
TEST_F(ProgramDecimalSymbolTest, EveryValueShowsTheSymbolWhereTheCodePageHoldsItAndPointElsewhere) {
  const struct {
    const char* Name;
    const wchar_t* Symbol;
    char Separator;
  } cases[] = {
      {"arabic decimal separator", L"\u066B", '.'},
      {"comma", L",", ','},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    SetUserSymbol(row.Symbol);
    TRunningProgram program;
    ASSERT_NE(program.Window(), nullptr) << "Quorvane.exe showed no window";
    const std::string tick = program.ChildText("Tick / msec = ");
    EXPECT_TRUE(WrittenWith(tick.substr(tick.find('=') + 2), row.Separator)) << tick;
    const HWND log = program.Child("Edit");
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(MakeActive(program.Window()));
    MouseClick(program.Child("Button", "&Start"));
    ASSERT_TRUE(WaitForText(log, [](const std::string& text) { return text == "Started"; })) << TextOf(log);
    MouseClick(program.Child("Button", "&Lap"));
    ASSERT_TRUE(WaitForText(log, [](const std::string& text) { return text.rfind("Started\r\nLap: ", 0) == 0; }))
        << TextOf(log);
    const std::string lap = TextOf(log).substr(std::string("Started\r\nLap: ").size());
    EXPECT_TRUE(WrittenWith(lap, row.Separator)) << lap;
    SendKeys({VK_MENU, 'P'});
    ASSERT_TRUE(WaitForText(log, [](const std::string& text) {
      return text.find("\r\nStopped: ") != std::string::npos;
    })) << TextOf(log);
    const std::string elapsed = program.ChildText("Elapsed Time / msec = ");
    EXPECT_TRUE(WrittenWith(elapsed.substr(elapsed.find('=') + 2), row.Separator)) << elapsed;
    ::PostMessageA(program.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.ExitStatus(10000), std::optional<DWORD>(0));
  }
}

TEST(ProgramTest, ManifestAsksForCommonControls6PerMonitorDpiAndTheInvokersRights) {
  const HMODULE file = ::LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(file, nullptr);
  // Resource 1 of type 24: the manifest of a program file.
  const HRSRC found = ::FindResourceA(file, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  ASSERT_NE(found, nullptr);
  const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(file, found))),
                             ::SizeofResource(file, found));
  ::FreeLibrary(file);
  for (const char* part : {
           "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
           ">true/pm<",
           ">PerMonitorV2, PerMonitor<",
           "name=\"Quorvane\" version=\"1.0.0.8\"",
           "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
           // Vista, 7, 8, 8.1, and 10 with 11.
           "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>",
           "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",
           "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",
           "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",
           "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
       })
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace Quorvane::Testing

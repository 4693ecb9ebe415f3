// The system's settings-change broadcast as a person's change of the
// decimal symbol sends it: the symbol is set in the user's settings (the
// registry's HKCU\Control Panel\International, sDecimal), WM_SETTINGCHANGE
// goes to every top-level window, and the window's next value text uses
// the new symbol. The regional settings are the system's own, no double.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace Quorvane::Testing {
namespace {

// The one application of the test process, set up by main.
TApplication* Application = nullptr;

std::string UserDecimalSymbolInRegistry() {
  char symbol[8] = {};
  DWORD size = sizeof symbol;
  if (::RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\International", "sDecimal", RRF_RT_REG_SZ, nullptr, symbol,
                     &size) != ERROR_SUCCESS)
    return "(unset)";
  return symbol;
}

// What the regional settings of the Control Panel do when the user sets
// the symbol: store it, and tell every top-level window. The symbol is set
// from inside the process under test, where a person's change comes from
// another process: Wine caches the user's locale settings per process, so
// a running program under Wine never sees another process's change, not
// even after the broadcast (a restarted one does). Windows has no such
// cache; the program reads the symbol through the run-time library and
// nothing else, on both.
void ChangeUserDecimalSymbol(const char* symbol) {
  ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol);
  DWORD_PTR unused = 0;
  ::SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"), SMTO_ABORTIFHUNG, 5000,
                        &unused);
  ProcessMessages();
}

class SettingsBroadcastTest : public testing::Test {
 protected:
  void SetUp() override {
    FForm = std::make_unique<TFormMain>(nullptr);
    TFormBuilder::Build(*FForm, *Application);
  }
  void TearDown() override { ChangeUserDecimalSymbol(FSaved.c_str()); }

  // The log line of a Stop one count after a Start.
  std::string StopOneCountAfterStart() {
    FCounter.Script({0, 0, 1});
    Click(*FForm, "btnStart");
    Click(*FForm, "btnStop");
    return FForm->Memo1->Lines()[FForm->Memo1->Lines().Count() - 1];
  }

  const std::string FSaved = UserDecimalSymbolInRegistry();
  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm;
};

TEST_F(SettingsBroadcastTest, TheNextValueTextUsesTheSymbolTheUserSet) {
  ASSERT_EQ(FSaved, ".") << "the test starts from the default symbol";
  EXPECT_EQ(StopOneCountAfterStart(), "Stopped: 0.00083809651519469");

  ::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ",");
  ASSERT_EQ(UserDecimalSymbolInRegistry(), ",");
  EXPECT_EQ(StopOneCountAfterStart(), "Stopped: 0.00083809651519469") << "changed before any notice";

  ChangeUserDecimalSymbol(",");
  EXPECT_EQ(StopOneCountAfterStart(), "Stopped: 0,00083809651519469");
  EXPECT_EQ(FForm->Label3->Caption(), "Elapsed Time / msec = 0,00083809651519469");

  ChangeUserDecimalSymbol(".");
  EXPECT_EQ(StopOneCountAfterStart(), "Stopped: 0.00083809651519469");
}

}  // namespace
}  // namespace Quorvane::Testing

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  Quorvane::TApplication application;
  Quorvane::Testing::Application = &application;
  Quorvane::StartUp(application);
  return RUN_ALL_TESTS();
}

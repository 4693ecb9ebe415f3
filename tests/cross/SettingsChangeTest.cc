// What the system's settings-change notice does, with the system's own
// regional settings, the locale functions of kernel32 and no double: a
// thread whose settings differ from the user's default shows its own symbol
// until the notice, and the user's after it, as a person who changed the
// settings would see.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/Extended.h"
#include "text/DecimalSeparator.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

// The symbol as GetLocaleInfoA gives it, read apart from the code under
// test; like the separator, only a one-byte symbol counts.
char OneByteDecimalSymbol(LCID locale) {
  char symbol[8];
  const int length = ::GetLocaleInfoA(locale, LOCALE_SDECIMAL, symbol, sizeof symbol);
  return length == 2 ? symbol[0] : '.';
}

class SettingsChangeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ::SetThreadLocale(FSavedLocale);
    LoadDecimalSeparator();
  }

 private:
  const LCID FSavedLocale = ::GetThreadLocale();
};

TEST_F(SettingsChangeTest, TheNoticeAdoptsTheUsersDefaultSymbolFromTheSystem) {
  const char userSymbol = OneByteDecimalSymbol(LOCALE_USER_DEFAULT);
  // German writes "0,25" and US English "0.25": one of them is not the user's.
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  const LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  const LCID threadLocale = userSymbol == ',' ? english : german;
  const char threadSymbol = OneByteDecimalSymbol(threadLocale);
  ASSERT_NE(threadSymbol, userSymbol) << "the two settings must differ for this test to show anything";
  ASSERT_TRUE(::SetThreadLocale(threadLocale));

  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  EXPECT_EQ(DecimalSeparator(), threadSymbol) << "at start-up the thread's own settings count";

  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  EXPECT_EQ(::GetThreadLocale(), ::GetUserDefaultLCID());
  EXPECT_EQ(DecimalSeparator(), userSymbol);
  EXPECT_EQ(ValueText(Extended::FromInt64(1) / Extended::FromInt64(4)), std::string("0") + userSymbol + "25");
}

}  // namespace
}  // namespace Quorvane

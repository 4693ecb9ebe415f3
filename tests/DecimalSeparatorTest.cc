/*
 * Tests how LoadDecimalSeparator chooses a one-byte separator, with a point as the fallback, and
 * how number texts use it. The loaded separator outlasts the load, so a test first arranges the
 * source, then loads, then reads the result. The platform-neutral tests replace the source with a
 * double, while the others drive the real one: the user's regional settings on Windows, the locale
 * variables of the environment elsewhere.
 */
#include "text/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformFlags.h"
#if defined(QUORVANE_OS_WINDOWS)
#include <windows.h>
#endif
#include "tests/support/RegionalSettingsDouble.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

using Testing::TRegionalSettingsDouble;

class DecimalSeparatorTest : public ::testing::Test {
 protected:
  // Loads a point again so that no test passes its separator on to the next. Derived fixtures call
  // this last, after putting back the real settings they changed.
  void TearDown() override {
    TRegionalSettingsDouble settings(".");
    LoadDecimalSeparator();
  }
};

TEST_F(DecimalSeparatorTest, OneByteSymbolBecomesTheSeparatorAnythingElseGivesPoint) {
  const struct {
    const char* Name;
    std::optional<std::string> Symbol;
    char Separator;
  } cases[] = {
      {"comma", ",", ','},
      {"point", ".", '.'},
      {"any single byte", "'", '\''},
      {"unreadable", std::nullopt, '.'},
      {"empty", "", '.'},
      {"two characters", ",,", '.'},
      {"multi-byte UTF-8 (arabic decimal separator)", "\xD9\xAB", '.'},
  };
  for (const auto& row : cases) {
    {
      // Starts each row from a comma, so that a row expecting a point fails if its load leaves the
      // separator alone. The block removes this double before the row's own is installed.
      TRegionalSettingsDouble settings(",");
      LoadDecimalSeparator();
    }
    TRegionalSettingsDouble settings(row.Symbol);
    LoadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), row.Separator) << row.Name;
  }
}

TEST_F(DecimalSeparatorTest, SettingsChangeAdoptsTheUsersDefault) {
  // The first symbol is what the plain load finds, the second the user's default, which only the
  // load after a settings change adopts here. One quarter therefore reads "0.25" before it and
  // "0,25" after.
  TRegionalSettingsDouble settings(".", ",");
  LoadDecimalSeparator();
  const std::string before = ValueText(Extended::FromInt64(1) / Extended::FromInt64(4));
  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  EXPECT_EQ(before, "0.25");  // a text already made keeps its separator
  EXPECT_EQ(ValueText(Extended::FromInt64(1) / Extended::FromInt64(4)), "0,25");

  settings.SetUserDefaultSymbol(std::nullopt);
  // With the user's default unreadable, the separator falls back to a point and does not stay at
  // the comma adopted above.
  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  EXPECT_EQ(DecimalSeparator(), '.');
}

#if defined(QUORVANE_OS_WINDOWS)

// The user's own symbol in the system's settings, set as the Control Panel
// sets it (in UTF-16) and read through the system's own functions; each
// case puts back the symbol and the thread's settings it found.
class SystemSymbolTest : public DecimalSeparatorTest {
 protected:
  void SetUp() override {
    wchar_t symbol[8] = {};
    ASSERT_GT(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8), 0);
    FSavedSymbol = symbol;
  }
  // The symbol is a setting of the user's account and outlives the process, so it is put back
  // here, where googletest comes even after a failed assertion in the test body.
  void TearDown() override {
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FSavedSymbol.c_str());
    ::SetThreadLocale(FSavedLocale);
    DecimalSeparatorTest::TearDown();
  }

 private:
  std::wstring FSavedSymbol;
  // Read when the fixture is constructed, before any load in the test body can change the thread's
  // locale.
  const LCID FSavedLocale = ::GetThreadLocale();
};

TEST_F(SystemSymbolTest, TakesTheSymbolOnlyWhenTheAnsiCodePageHoldsItAsOneByte) {
  ASSERT_EQ(::GetACP(), 1252u) << "the cases are those of code page 1252, Western European";
  // U+00B7 is the single byte 0xB7 in code page 1252, so it is taken as it is. A real question
  // mark must be kept too, although conversions also put one in place of a character they cannot
  // map, so the resulting byte alone does not tell the two apart.
  const struct {
    const char* Name;
    const wchar_t* Symbol;
    char Separator;
  } cases[] = {
      {"comma", L",", ','},
      {"middle dot, in the code page", L"\u00B7", '\xB7'},
      {"question mark, which a lost character would become", L"?", '?'},
      {"arabic decimal separator, not in the code page", L"\u066B", '.'},
      {"fullwidth comma, whose best fit would be a comma", L"\uFF0C", '.'},
      {"two characters", L",.", '.'},
      {"two characters, both in the code page", L"\u00B7\u00B7", '.'},
      {"two characters, neither in the code page", L"\u066B\u066B", '.'},
  };
  for (const auto& row : cases) {
    // No row expects a semicolon, so neither the previous row's result nor a load that did nothing
    // can pass for this row's.
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L";")) << row.Name;
    LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
    ASSERT_EQ(DecimalSeparator(), ';') << row.Name;
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, row.Symbol)) << row.Name;
    LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
    EXPECT_EQ(DecimalSeparator(), row.Separator) << row.Name;
  }
}

#else

// The user's locale as the environment names it, with the real locale
// database (Debian's locales-all); each case restores the environment.
class EnvironmentLocaleTest : public DecimalSeparatorTest {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv may invalidate the pointer getenv returned. An
      // empty optional records a variable that was not set, which teardown unsets again instead of
      // setting it to an empty text.
      FSaved.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : FSaved) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
    DecimalSeparatorTest::TearDown();
  }
  // A null argument unsets its variable. All three are written on every call, so nothing from the
  // machine's environment or the previous row shows through.
  static void Environment(const char* all, const char* numeric, const char* lang) {
    // The first pair fixes the element type, two const char pointers, to which the braced entries
    // after it convert.
    for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}}) {
      if (value != nullptr) setenv(name, value, 1);
      else unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> FSaved;
};

TEST_F(EnvironmentLocaleTest, ReadsTheNumericLocaleTheEnvironmentNames) {
  const struct {
    const char* Name;
    const char* All;
    const char* Numeric;
    const char* Lang;
    char Separator;
  } cases[] = {
      {"LANG alone", nullptr, nullptr, "de_DE.UTF-8", ','},
      {"LC_NUMERIC over LANG", nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
      {"LC_ALL over both", "en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
      {"no locale named", nullptr, nullptr, nullptr, '.'},
      {"unknown locale", "xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
      {"two-byte symbol", "ps_AF.UTF-8", nullptr, nullptr, '.'},
  };
  for (const auto& row : cases) {
    Environment(row.All, row.Numeric, row.Lang);
    LoadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), row.Separator) << row.Name;
  }
}

// The window library sets the global locales from the environment at
// start-up; no text may follow them.
TEST_F(EnvironmentLocaleTest, GlobalCommaLocaleChangesNoText) {
  // Loads a point first, so that any comma or digit grouping in the texts below could only come
  // from the global locales.
  Environment("en_US.UTF-8", nullptr, nullptr);
  LoadDecimalSeparator();
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "needs the de_DE.UTF-8 locale (locales-all)";
  // setlocale governs the C functions and this call the C++ streams created afterwards, so both
  // are switched. A stream that followed this locale would group the first number as 1.193.180.
  const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
  EXPECT_EQ(ValueText(Extended::FromInt64(1193180)), "1193180");
  EXPECT_EQ(ValueText(Extended::FromInt64(1000) / Extended::FromInt64(3)), "333.333333333333");
  // Written as a difference because 2147483648 does not fit an int, so the plain literal would
  // have a wider type.
  EXPECT_EQ(IntegerText(-2147483647 - 1), "-2147483648");
  std::locale::global(previous);
  // Comes last because setting a named global C++ locale also sets the C one. "C" is the locale
  // every program starts with.
  std::setlocale(LC_ALL, "C");
}

#endif

}  // namespace
}  // namespace Quorvane

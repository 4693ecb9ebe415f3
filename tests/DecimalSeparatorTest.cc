/*
 * Checks where the decimal separator is read from and that value texts follow it and nothing else.
 * The separator is state shared by the whole program: LoadDecimalSeparator sets it from the
 * regional settings, and later texts use what was loaded last. Each test therefore arranges a
 * settings double or the environment first, then loads, then looks; the fixtures load a point
 * again afterwards.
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
#include "tests/support/RegionalSettingsDouble.h"
#include "text/ValueText.h"

namespace Quorvane {
namespace {

using Testing::TRegionalSettingsDouble;

class DecimalSeparatorTest : public ::testing::Test {
 protected:
  // The loaded separator outlives the test, so a point is loaded for whatever test runs next.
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
      // Loads a comma first, so that a row expecting a point shows the load really fell back and
      // did not just keep an earlier point. The inner scope ends this double before the row's own
      // is made.
      TRegionalSettingsDouble settings(",");
      LoadDecimalSeparator();
    }
    TRegionalSettingsDouble settings(row.Symbol);
    LoadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), row.Separator) << row.Name;
  }
}

TEST_F(DecimalSeparatorTest, SettingsChangeAdoptsTheUsersDefault) {
  // The first symbol is what a plain load reads, the second the user's default, which is read only
  // after a settings change.
  TRegionalSettingsDouble settings(".", ",");
  LoadDecimalSeparator();
  const std::string before = ValueText(Extended::FromInt64(1) / Extended::FromInt64(4));
  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  EXPECT_EQ(before, "0.25");  // a text already made keeps its separator
  EXPECT_EQ(ValueText(Extended::FromInt64(1) / Extended::FromInt64(4)), "0,25");

  // An unreadable default gives a point again; the comma loaded before is not kept.
  settings.SetUserDefaultSymbol(std::nullopt);
  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  EXPECT_EQ(DecimalSeparator(), '.');
}

#if !defined(QUORVANE_OS_WINDOWS)

// The user's locale as the environment names it, with the real locale
// database (Debian's locales-all); each case restores the environment.
class EnvironmentLocaleTest : public DecimalSeparatorTest {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(name);
      // Copies the text, since a later setenv may invalidate the pointer from getenv. An empty
      // optional marks a variable that was not set, so that TearDown unsets it instead of storing
      // an empty value.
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
  // A null argument unsets its variable, so nothing from the previous row or the surrounding shell
  // leaks into a case.
  static void Environment(const char* all, const char* numeric, const char* lang) {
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
  // The environment names a locale with a point, so a comma in any text below could only come from
  // the global locales.
  Environment("en_US.UTF-8", nullptr, nullptr);
  LoadDecimalSeparator();
  // Without this locale the checks would pass without testing anything, so its absence ends the
  // test.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "needs the de_DE.UTF-8 locale (locales-all)";
  const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
  EXPECT_EQ(ValueText(Extended::FromInt64(1193180)), "1193180");
  EXPECT_EQ(ValueText(Extended::FromInt64(1000) / Extended::FromInt64(3)), "333.333333333333");
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would not give
  // an int constant.
  EXPECT_EQ(IntegerText(-2147483647 - 1), "-2147483648");
  // Both global locales belong to the whole program and must be put back for the tests that
  // follow.
  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");
}

#endif

}  // namespace
}  // namespace Quorvane

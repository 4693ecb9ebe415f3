// The Windows settings-change message, apart from Qt: the one message that
// reloads the decimal separator, from the user's default regional settings.
#include <gtest/gtest.h>

#include <cstdint>

#include "forms/SettingsChangeMessage.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "text/DecimalSeparator.h"

namespace Quorvane::Testing {
namespace {

TEST(SettingsChangeMessage, OnlyTheSettingsChangeReloadsTheSeparatorFromTheUserDefault) {
  struct TRow {
    const char* Name;
    uint32_t Message;
    bool Handled;
    char Separator;
  };
  const TRow rows[] = {
      {"WM_SETTINGCHANGE, once WM_WININICHANGE", 0x001A, true, ','},
      {"WM_CLOSE", 0x0010, false, '.'},
      {"WM_TIMECHANGE", 0x001E, false, '.'},
      {"WM_DEVMODECHANGE, its neighbour", 0x001B, false, '.'},
      {"WM_SETTINGCHANGE's number in the high word", 0x001A0000, false, '.'},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TRegionalSettingsDouble settings(".", ",");
    LoadDecimalSeparator(TSettingsLoad::AtStartUp);
    EXPECT_EQ(HandleSettingsChangeMessage(row.Message), row.Handled);
    EXPECT_EQ(DecimalSeparator(), row.Separator);
  }
}

}  // namespace
}  // namespace Quorvane::Testing

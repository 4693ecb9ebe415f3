// The four platform seams take their doubles the same way: a double
// installed inside another answers while it lives, then the outer one
// answers again, and once both are gone the system does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/PerformanceCounter.h"
#include "platform/RegionalSettings.h"
#include "platform/Sleep.h"
#include "platform/TimerResolution.h"
#include "tests/support/CallLog.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "tests/support/SleepDouble.h"
#include "tests/support/TimerResolutionDouble.h"

namespace Quorvane::Testing {
namespace {

// Who answered one call through a seam.
constexpr int TheSystem = -1;
constexpr int Outer = 0;
constexpr int Inner = 1;

// Per seam: Make(which) builds the double that answers as which, and
// Answerer() makes one call through the seam and tells who answered it.

struct TCounterSeam {
  // Frequencies no system counter runs at.
  static std::unique_ptr<TCounterDouble> Make(int which) { return std::make_unique<TCounterDouble>(which + 1); }
  static int Answerer() {
    int64_t frequency = 0;
    Platform::QueryPerformanceFrequency(frequency);
    return frequency == Outer + 1 || frequency == Inner + 1 ? static_cast<int>(frequency - 1) : TheSystem;
  }
};

struct TRegionalSettingsSeam {
  // Symbols no system spells its decimal symbol with.
  static std::unique_ptr<TRegionalSettingsDouble> Make(int which) {
    return std::make_unique<TRegionalSettingsDouble>("double " + std::to_string(which));
  }
  static int Answerer() {
    const std::optional<std::string> symbol = Platform::ReadDecimalSymbol();
    for (int which : {Outer, Inner}) {
      if (symbol == "double " + std::to_string(which)) return which;
    }
    return TheSystem;
  }
};

// The doubles of these two seams record their calls; each writes to a log
// of its own, and the one whose log grows answered.
class TRecordingSeam {
 protected:
  int LogThatGrew(void (*call)()) {
    const std::array<std::size_t, 2> before{FLogs[Outer].Calls().size(), FLogs[Inner].Calls().size()};
    call();
    for (int which : {Outer, Inner}) {
      if (FLogs[static_cast<std::size_t>(which)].Calls().size() != before[static_cast<std::size_t>(which)])
        return which;
    }
    return TheSystem;
  }
  std::array<TCallLog, 2> FLogs;
};

struct TSleepSeam : TRecordingSeam {
  std::unique_ptr<TSleepDouble> Make(int which) {
    return std::make_unique<TSleepDouble>(FClock, &FLogs[static_cast<std::size_t>(which)]);
  }
  int Answerer() {
    return LogThatGrew([] { Platform::Sleep(0); });
  }
  TCounterDouble FClock{1000};
};

struct TTimerResolutionSeam : TRecordingSeam {
  std::unique_ptr<TTimerResolutionDouble> Make(int which) {
    return std::make_unique<TTimerResolutionDouble>(FLogs[static_cast<std::size_t>(which)]);
  }
  int Answerer() {
    return LogThatGrew([] { Platform::TMillisecondTimerResolution scope; });
  }
};

template <typename TSeamUnderTest>
class SeamTest : public testing::Test {
 protected:
  TSeamUnderTest FSeam;
};

using TSeams = testing::Types<TCounterSeam, TSleepSeam, TRegionalSettingsSeam, TTimerResolutionSeam>;
TYPED_TEST_SUITE(SeamTest, TSeams);

TYPED_TEST(SeamTest, InnerDoubleAnswersThenTheOuterOneThenTheSystem) {
  auto& seam = this->FSeam;
  ASSERT_EQ(seam.Answerer(), TheSystem);
  {
    const auto outer = seam.Make(Outer);
    EXPECT_EQ(seam.Answerer(), Outer);
    {
      const auto inner = seam.Make(Inner);
      EXPECT_EQ(seam.Answerer(), Inner);
    }
    EXPECT_EQ(seam.Answerer(), Outer);
  }
  EXPECT_EQ(seam.Answerer(), TheSystem);
}

}  // namespace
}  // namespace Quorvane::Testing

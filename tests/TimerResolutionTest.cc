// The scope that holds the 1 ms timer resolution: it gives back exactly what
// it was granted, after everything inside it, however it is left.
#include "platform/TimerResolution.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Sleep.h"
#include "tests/support/CallLog.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/SleepDouble.h"
#include "tests/support/TimerResolutionDouble.h"

namespace Quorvane::Testing {
namespace {

using TCalls = std::vector<std::string>;

TEST(TimerResolutionScopeTest, GivesBackWhatWasGrantedAfterTheWaitsHoweverItIsLeft) {
  const std::string begin = TTimerResolutionDouble::BeginCall;
  const std::string end = TTimerResolutionDouble::EndCall;
  const std::string sleep = TSleepDouble::SleepCall(100);
  const struct {
    const char* Name;
    bool Granted;
    bool Throws;
    TCalls Calls;
  } cases[] = {
      {"granted, runs to its end", true, false, {begin, sleep, sleep, end}},
      {"granted, left by an exception", true, true, {begin, sleep, end}},
      {"refused: nothing to give back", false, false, {begin, sleep, sleep}},
      {"refused, left by an exception", false, true, {begin, sleep}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    TCallLog log;
    TCounterDouble clock(1000);
    TSleepDouble sleeper(clock, &log);
    TTimerResolutionDouble resolution(log);
    resolution.SetGranting(row.Granted);
    try {
      const Platform::TMillisecondTimerResolution scope;
      Platform::Sleep(100);
      if (row.Throws) throw std::runtime_error("left early");
      Platform::Sleep(100);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log.Calls(), row.Calls);
  }
}

}  // namespace
}  // namespace Quorvane::Testing

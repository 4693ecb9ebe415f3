// The system's own counter and sleep, not the doubles.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/PerformanceCounter.h"
#include "platform/PlatformFlags.h"
#include "platform/Sleep.h"

#if !defined(QUORVANE_OS_WINDOWS)
#include <signal.h>
#include <sys/time.h>
#endif

namespace Quorvane {
namespace {

TEST(PlatformCounterTest, RunsAndAdvances) {
  int64_t frequency = 0;
  ASSERT_TRUE(Platform::QueryPerformanceFrequency(frequency));
  EXPECT_GT(frequency, 0);
#if !defined(QUORVANE_OS_WINDOWS)
  EXPECT_EQ(frequency, 1'000'000'000);  // nanoseconds
#endif
  int64_t first = 0;
  int64_t second = 0;
  Platform::QueryPerformanceCounter(first);
  do {
    Platform::QueryPerformanceCounter(second);
  } while (second == first);
  EXPECT_GT(second, first);
}

// Measures a real Sleep(100) on the counter itself: at least 100 ms, and not
// wildly more on a loaded machine.
double MillisecondsOfSleep(uint32_t milliseconds) {
  int64_t frequency = 0;
  Platform::QueryPerformanceFrequency(frequency);
  int64_t before = 0;
  int64_t after = 0;
  Platform::QueryPerformanceCounter(before);
  Platform::Sleep(milliseconds);
  Platform::QueryPerformanceCounter(after);
  return static_cast<double>(after - before) * 1000.0 / static_cast<double>(frequency);
}

#if defined(QUORVANE_OS_WINDOWS)
// Windows wakes on its timer tick, which may fall a little before the
// counter's 100 ms.
constexpr double ShortestSleep = 90.0;
#else
constexpr double ShortestSleep = 100.0;
#endif

TEST(PlatformSleepTest, SleepsAboutTheGivenTime) {
  const double slept = MillisecondsOfSleep(100);
  EXPECT_GE(slept, ShortestSleep);
  EXPECT_LT(slept, 1000.0);
}

#if !defined(QUORVANE_OS_WINDOWS)

extern "C" void CountSignal(int) {}

// A signal every 5 ms must not cut the sleep short.
TEST(PlatformSleepTest, SignalsDoNotShortenTheSleep) {
  struct sigaction action {};
  action.sa_handler = CountSignal;  // no SA_RESTART: the sleep sees EINTR
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGALRM, &action, &previous), 0);
  itimerval every5ms{{0, 5000}, {0, 5000}};
  ASSERT_EQ(setitimer(ITIMER_REAL, &every5ms, nullptr), 0);
  const double slept = MillisecondsOfSleep(100);
  itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &previous, nullptr);
  EXPECT_GE(slept, ShortestSleep);
  EXPECT_LT(slept, 1000.0);
}

#endif

}  // namespace
}  // namespace Quorvane

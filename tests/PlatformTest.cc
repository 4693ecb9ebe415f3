// The system's own counter, sleep and timer resolution, not the doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/PerformanceCounter.h"
#include "platform/PlatformFlags.h"
#include "platform/Sleep.h"
#include "platform/TimerResolution.h"

#if !defined(QUORVANE_OS_WINDOWS)
#include <signal.h>
#include <sys/time.h>
#endif

#if defined(QUORVANE_HAS_TIMER_SLACK)
#include <sys/prctl.h>

#include <array>
#include <atomic>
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

#if defined(QUORVANE_OS_WINDOWS)

// The system's own 1 ms resolution: granted, taken back, and a wait within
// it wakes at most one such tick early.
TEST(PlatformTimerResolutionTest, SystemGrantsTheMillisecondResolutionAndTakesItBack) {
  ASSERT_TRUE(Platform::BeginMillisecondTimerResolution());
  const double slept = MillisecondsOfSleep(100);
  EXPECT_TRUE(Platform::EndMillisecondTimerResolution());
  EXPECT_GE(slept, 98.5);
  EXPECT_LT(slept, 1000.0);
}

#else

// SIGALRM every 5 ms for its lifetime, to a handler installed without
// SA_RESTART, so that a wait meanwhile sees EINTR again and again. The test
// program has one thread, so the signals interrupt the one that waits.
class TSignalsEvery5ms {
 public:
  explicit TSignalsEvery5ms(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    EXPECT_EQ(sigaction(SIGALRM, &action, &FPrevious), 0);
    const itimerval every5ms{{0, 5000}, {0, 5000}};
    EXPECT_EQ(setitimer(ITIMER_REAL, &every5ms, nullptr), 0);
  }
  ~TSignalsEvery5ms() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &FPrevious, nullptr);
  }

  TSignalsEvery5ms(const TSignalsEvery5ms&) = delete;
  TSignalsEvery5ms& operator=(const TSignalsEvery5ms&) = delete;

 private:
  struct sigaction FPrevious {};
};

extern "C" void IgnoreSignal(int) {}

// A signal every 5 ms must not cut the sleep short.
TEST(PlatformSleepTest, SignalsDoNotShortenTheSleep) {
  double slept = 0;
  {
    const TSignalsEvery5ms signals(IgnoreSignal);
    slept = MillisecondsOfSleep(100);
  }
  EXPECT_GE(slept, ShortestSleep);
  EXPECT_LT(slept, 1000.0);
}

#endif

#if defined(QUORVANE_HAS_TIMER_SLACK)

int ThreadTimerSlack() { return prctl(PR_GET_TIMERSLACK, 0L, 0L, 0L, 0L); }
void SetThreadTimerSlack(int nanoseconds) {
  ASSERT_EQ(prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(nanoseconds), 0L, 0L, 0L), 0);
}

// The thread's timer slack as the signal handler saw it, signal by signal.
// (prctl is a plain system call, safe in a handler.)
std::array<std::atomic<int>, 64> SlackAtSignal;
std::atomic<std::size_t> Signals;

extern "C" void RecordTimerSlack(int) {
  const std::size_t signal = Signals.fetch_add(1);
  if (signal < SlackAtSignal.size()) SlackAtSignal[signal] = ThreadTimerSlack();
}

// Interrupted every 5 ms, the wait runs at the minimum slack from its first
// signal to its last, and leaves the thread the slack it had.
TEST(PlatformSleepTest, WaitsAtTheMinimumTimerSlackAndGivesTheThreadsOwnBack) {
  const int original = ThreadTimerSlack();
  ASSERT_GT(original, 0);
  const struct {
    const char* Name;
    int SlackBefore;  // 0: the thread's default, as it comes
  } cases[] = {
      {"the thread's default slack", 0},
      {"a slack of 250 us set before", 250'000},
      {"a slack of 1 ns, the minimum already", 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    if (row.SlackBefore != 0) SetThreadTimerSlack(row.SlackBefore);
    const int before = ThreadTimerSlack();
    Signals = 0;
    {
      const TSignalsEvery5ms signals(RecordTimerSlack);
      Platform::Sleep(100);
    }
    const int after = ThreadTimerSlack();
    SetThreadTimerSlack(original);
    EXPECT_EQ(after, before);
    ASSERT_GE(Signals, 3u);
    // The last signal may have come after the wait had given the slack back.
    const std::size_t during = std::min(Signals.load(), SlackAtSignal.size()) - 1;
    for (std::size_t signal = 0; signal < during; ++signal) EXPECT_EQ(SlackAtSignal[signal], 1) << "signal " << signal;
  }
}

#endif

}  // namespace
}  // namespace Quorvane

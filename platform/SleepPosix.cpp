// Sleep on POSIX: clock_nanosleep to an absolute deadline on the monotonic
// clock, so that a signal that interrupts it only makes it resume, and the
// total stays the full time instead of restarting or cutting it short.
//
// Linux may wake a sleeping thread as late as its deadline plus the thread's
// timer slack (50 us unless set otherwise), so as to group wake-ups. For the
// wait the slack is taken to its minimum, so that a wait of 100 ms
// overshoots by the kernel's wake-up latency alone, and the slack the thread
// had is put back afterwards. The other POSIX systems have no such setting.
#include <time.h>
#include <cerrno>
#include <cstdint>

#include "platform/PlatformFlags.h"
#include "platform/Sleep.h"

#if defined(QUORVANE_HAS_TIMER_SLACK)
#include <sys/prctl.h>
#endif

namespace Quorvane::Platform::SleepDetail {

namespace {

#if defined(QUORVANE_HAS_TIMER_SLACK)

// The calling thread's timer slack at its minimum for this object's
// lifetime, then the slack it had before.
class TMinimumTimerSlack {
 public:
  TMinimumTimerSlack() : FPrevious(prctl(PR_GET_TIMERSLACK, 0L, 0L, 0L, 0L)) {
    if (FPrevious > MinimumSlack) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(MinimumSlack), 0L, 0L, 0L);
  }
  ~TMinimumTimerSlack() {
    if (FPrevious > MinimumSlack) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(FPrevious), 0L, 0L, 0L);
  }

  TMinimumTimerSlack(const TMinimumTimerSlack&) = delete;
  TMinimumTimerSlack& operator=(const TMinimumTimerSlack&) = delete;

 private:
  // 1 ns; setting 0 would mean "the thread's default slack" instead.
  static constexpr int MinimumSlack = 1;
  // In nanoseconds, as prctl's int result gives it (a slack above 2 s would
  // not fit; none is that large). -1 when it could not be read, and then
  // the slack is left as it is.
  int FPrevious;
};

#endif

constexpr long NanosecondsPerSecond = 1'000'000'000;

}  // namespace

void SystemSleep(uint32_t milliseconds) {
  timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000;
  if (deadline.tv_nsec >= NanosecondsPerSecond) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= NanosecondsPerSecond;
  }
#if defined(QUORVANE_HAS_TIMER_SLACK)
  // Held across every resumption after a signal, and given back only once
  // the deadline has passed.
  const TMinimumTimerSlack precise;
#endif
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace Quorvane::Platform::SleepDetail

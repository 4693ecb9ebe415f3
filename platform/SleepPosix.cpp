// Sleep on POSIX: clock_nanosleep to an absolute deadline on the monotonic
// clock, so that a signal that interrupts it only makes it resume, and the
// total stays the full time instead of restarting or cutting it short.
#include <cerrno>
#include <cstdint>
#include <time.h>

#include "platform/Sleep.h"

namespace Quorvane::Platform::SleepDetail {

void SystemSleep(uint32_t milliseconds) {
  constexpr long NanosecondsPerSecond = 1'000'000'000;
  timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000;
  if (deadline.tv_nsec >= NanosecondsPerSecond) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= NanosecondsPerSecond;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace Quorvane::Platform::SleepDetail

// The counter on Linux and other POSIX systems: a monotonic clock read in
// nanoseconds, so 10^9 counts per second. Linux's CLOCK_BOOTTIME keeps
// counting while the machine is suspended, as the Windows counter does, so a
// measurement left running across a laptop's sleep reports the real time;
// elsewhere CLOCK_MONOTONIC is the clock that exists (it counts suspend on
// the BSDs and macOS).
#include <time.h>

#include "platform/PerformanceCounter.h"
#include "platform/PlatformFlags.h"

namespace Quorvane::Platform::CounterDetail {

namespace {

#if defined(QUORVANE_OS_LINUX)
constexpr clockid_t CounterClock = CLOCK_BOOTTIME;
#elif defined(QUORVANE_OS_OTHER_POSIX)
constexpr clockid_t CounterClock = CLOCK_MONOTONIC;
#else
#error "PerformanceCounterPosix.cpp is for POSIX systems"
#endif

constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

}  // namespace

bool SystemFrequency(int64_t& frequency) {
  timespec resolution;
  if (clock_getres(CounterClock, &resolution) != 0) return false;
  frequency = NanosecondsPerSecond;
  return true;
}

int64_t SystemCount() {
  timespec now;
  if (clock_gettime(CounterClock, &now) != 0) return 0;
  // Unsigned arithmetic wraps instead of overflowing; a boot clock is
  // centuries away from needing it.
  return static_cast<int64_t>(static_cast<uint64_t>(now.tv_sec) * NanosecondsPerSecond +
                              static_cast<uint64_t>(now.tv_nsec));
}

}  // namespace Quorvane::Platform::CounterDetail

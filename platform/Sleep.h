// Suspends the calling thread for a number of milliseconds. One
// implementation per platform (SleepWindows.cpp, SleepPosix.cpp); tests
// install a double through TSeam<ISleeper> that advances a test counter
// instead of waiting.
#pragma once

#include <cstdint>

#include "platform/Seam.h"

namespace Quorvane::Platform {

// What a test installs in place of the system's sleep.
class ISleeper {
 public:
  virtual void Sleep(uint32_t milliseconds) = 0;

 protected:
  ~ISleeper() = default;
};

namespace SleepDetail {
void SystemSleep(uint32_t milliseconds);
}  // namespace SleepDetail

// Returns after at least the given time, even when a signal arrives meanwhile.
void Sleep(uint32_t milliseconds);

}  // namespace Quorvane::Platform

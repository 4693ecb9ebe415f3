// Suspends the calling thread for a number of milliseconds. One
// implementation per platform (SleepWindows.cpp, SleepPosix.cpp); tests
// install a double that advances a test counter instead of waiting.
#pragma once

#include <cstdint>

namespace Quorvane::Platform {

class ISleeper {
 public:
  virtual void Sleep(uint32_t milliseconds) = 0;

 protected:
  ~ISleeper() = default;
};

// Routes Sleep to sleeper until called again with nullptr. Tests only.
void InstallSleeper(ISleeper* sleeper);

namespace SleepDetail {
void SystemSleep(uint32_t milliseconds);  // the platform's own, in SleepPosix.cpp or SleepWindows.cpp
}

// Returns after at least the given time, even when a signal arrives meanwhile.
void Sleep(uint32_t milliseconds);

}  // namespace Quorvane::Platform

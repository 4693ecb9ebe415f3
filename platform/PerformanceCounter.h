// The high-resolution counter: its frequency in counts per second and its
// current reading as a signed 64-bit count. One implementation per platform
// is chosen by the build (PerformanceCounterWindows.cpp, PerformanceCounterPosix.cpp);
// tests install a double through TSeam<ICounter>.
#pragma once

#include <cstdint>

#include "platform/Seam.h"

namespace Quorvane::Platform {

// What a test installs in place of the system's counter.
class ICounter {
 public:
  virtual bool QueryFrequency(int64_t& frequency) = 0;
  virtual void QueryCount(int64_t& count) = 0;

 protected:
  ~ICounter() = default;
};

namespace CounterDetail {
bool SystemFrequency(int64_t& frequency);
int64_t SystemCount();
}  // namespace CounterDetail

// Both queries are inline, unlike the other seams' operations: a reading is
// the stopwatch's hot path, and the call through to the system is all it
// may cost.

// Writes the counter's frequency in counts per second and returns true; returns
// false where the system has no such counter, leaving in frequency what the
// system's query left there.
inline bool QueryPerformanceFrequency(int64_t& frequency) {
  if (ICounter* counter = TSeam<ICounter>::Installed(); counter != nullptr) [[unlikely]]
    return counter->QueryFrequency(frequency);
  return CounterDetail::SystemFrequency(frequency);
}

// Writes the counter's current reading (0 where there is no counter).
inline void QueryPerformanceCounter(int64_t& count) {
  if (ICounter* counter = TSeam<ICounter>::Installed(); counter != nullptr) [[unlikely]] {
    counter->QueryCount(count);
    return;
  }
  count = CounterDetail::SystemCount();
}

}  // namespace Quorvane::Platform

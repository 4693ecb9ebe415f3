// The high-resolution counter: its frequency in counts per second and its
// current reading as a signed 64-bit count. One implementation per platform
// is chosen by the build (PerformanceCounterWindows.cpp, PerformanceCounterPosix.cpp);
// tests install a double through InstallCounter.
#pragma once

#include <cstdint>

namespace Quorvane::Platform {

// What a test installs in place of the system's counter.
class ICounter {
 public:
  virtual bool QueryFrequency(int64_t& frequency) = 0;
  virtual void QueryCount(int64_t& count) = 0;

 protected:
  ~ICounter() = default;
};

// Routes both queries to counter until called again with nullptr. Tests only.
void InstallCounter(ICounter* counter);

namespace CounterDetail {
extern ICounter* Installed;
bool SystemFrequency(int64_t& frequency);
int64_t SystemCount();
}  // namespace CounterDetail

// Writes the counter's frequency in counts per second and returns true; returns
// false where the system has no such counter, leaving in frequency what the
// system's query left there.
inline bool QueryPerformanceFrequency(int64_t& frequency) {
  if (CounterDetail::Installed != nullptr) [[unlikely]]
    return CounterDetail::Installed->QueryFrequency(frequency);
  return CounterDetail::SystemFrequency(frequency);
}

// Writes the counter's current reading (0 where there is no counter).
inline void QueryPerformanceCounter(int64_t& count) {
  if (CounterDetail::Installed != nullptr) [[unlikely]] {
    CounterDetail::Installed->QueryCount(count);
    return;
  }
  count = CounterDetail::SystemCount();
}

}  // namespace Quorvane::Platform

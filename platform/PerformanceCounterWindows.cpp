// The counter on Windows: kernel32's performance counter, whose rate the
// system chooses at boot (10 MHz on current versions) and which keeps
// counting across suspend.
#include <windows.h>

#include "platform/PerformanceCounter.h"

namespace Quorvane::Platform::CounterDetail {

bool SystemFrequency(int64_t& frequency) {
  LARGE_INTEGER value;
  value.QuadPart = frequency;
  const bool available = ::QueryPerformanceFrequency(&value) != 0;
  frequency = value.QuadPart;
  return available;
}

int64_t SystemCount() {
  LARGE_INTEGER value;
  value.QuadPart = 0;
  ::QueryPerformanceCounter(&value);
  return value.QuadPart;
}

}  // namespace Quorvane::Platform::CounterDetail

// The timer resolution on POSIX: there is no system-wide tick to raise.
// High-resolution timers wake a thread at its deadline plus the thread's own
// timer slack, and the sleep seam takes that slack to its minimum for each
// wait, so every request is granted without changing anything.
#include "platform/TimerResolution.h"

namespace Quorvane::Platform::TimerResolutionDetail {

bool SystemBegin() { return true; }

bool SystemEnd() { return true; }

}  // namespace Quorvane::Platform::TimerResolutionDetail

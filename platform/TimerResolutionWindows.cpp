// The timer resolution on Windows: winmm's timeBeginPeriod and timeEndPeriod.
// The system wakes sleeping threads on its timer tick, 15.6 ms by default,
// so Sleep(100) returns after up to about 109 ms; with a period of 1 ms
// asked for, the tick is 1 ms for as long as any program holds such a
// request. A faster tick costs the whole machine power, so the request is
// held only for the span of the waits that need it.
#include <windows.h>

#include <mmsystem.h>

#include "platform/TimerResolution.h"

namespace Quorvane::Platform::TimerResolutionDetail {

namespace {
constexpr UINT PeriodMilliseconds = 1;
}

bool SystemBegin() { return ::timeBeginPeriod(PeriodMilliseconds) == TIMERR_NOERROR; }

bool SystemEnd() { return ::timeEndPeriod(PeriodMilliseconds) == TIMERR_NOERROR; }

}  // namespace Quorvane::Platform::TimerResolutionDetail

// The timer resolution on Windows: winmm's timeBeginPeriod and timeEndPeriod.
// The system wakes sleeping threads on its timer tick, 15.6 ms by default,
// so Sleep(100) returns after up to about 109 ms; with a period of 1 ms
// asked for, the tick is 1 ms for as long as any program holds such a
// request. A faster tick costs the whole machine power, so the request is
// held only for the span of the waits that need it.
//
// winmm is loaded at the first request, not with the program: loading it
// (and the audio libraries it pulls in) would otherwise cost every start
// several milliseconds for a command the user may never give.
#include <windows.h>

#include <mmsystem.h>

#include "platform/TimerResolution.h"

namespace Quorvane::Platform::TimerResolutionDetail {

namespace {

constexpr UINT PeriodMilliseconds = 1;

using TPeriodFunction = MMRESULT(WINAPI*)(UINT);

struct TWinmm {
  TPeriodFunction Begin = nullptr;
  TPeriodFunction End = nullptr;
};

const TWinmm& Winmm() {
  static const TWinmm winmm = [] {
    TWinmm functions;
    if (const HMODULE module = ::LoadLibraryA("winmm.dll")) {
      functions.Begin =
          reinterpret_cast<TPeriodFunction>(reinterpret_cast<void*>(::GetProcAddress(module, "timeBeginPeriod")));
      functions.End =
          reinterpret_cast<TPeriodFunction>(reinterpret_cast<void*>(::GetProcAddress(module, "timeEndPeriod")));
    }
    // Both or neither: a request is only made when it can be given back.
    if (functions.Begin == nullptr || functions.End == nullptr) functions = {};
    return functions;
  }();
  return winmm;
}

}  // namespace

bool SystemBegin() { return Winmm().Begin != nullptr && Winmm().Begin(PeriodMilliseconds) == TIMERR_NOERROR; }

bool SystemEnd() { return Winmm().End != nullptr && Winmm().End(PeriodMilliseconds) == TIMERR_NOERROR; }

}  // namespace Quorvane::Platform::TimerResolutionDetail

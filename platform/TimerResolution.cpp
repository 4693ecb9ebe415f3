#include "platform/TimerResolution.h"

namespace Quorvane::Platform {

bool BeginMillisecondTimerResolution() {
  if (ITimerResolution* resolution = TSeam<ITimerResolution>::Installed(); resolution != nullptr)
    return resolution->Begin();
  return TimerResolutionDetail::SystemBegin();
}

bool EndMillisecondTimerResolution() {
  if (ITimerResolution* resolution = TSeam<ITimerResolution>::Installed(); resolution != nullptr)
    return resolution->End();
  return TimerResolutionDetail::SystemEnd();
}

}  // namespace Quorvane::Platform

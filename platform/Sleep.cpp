#include "platform/Sleep.h"

namespace Quorvane::Platform {

void Sleep(uint32_t milliseconds) {
  if (ISleeper* sleeper = TSeam<ISleeper>::Installed(); sleeper != nullptr) {
    sleeper->Sleep(milliseconds);
    return;
  }
  SleepDetail::SystemSleep(milliseconds);
}

}  // namespace Quorvane::Platform

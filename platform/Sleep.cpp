#include "platform/Sleep.h"

namespace Quorvane::Platform {

namespace {
ISleeper* InstalledSleeper = nullptr;
}

void InstallSleeper(ISleeper* sleeper) { InstalledSleeper = sleeper; }

void Sleep(uint32_t milliseconds) {
  if (InstalledSleeper != nullptr) {
    InstalledSleeper->Sleep(milliseconds);
    return;
  }
  SleepDetail::SystemSleep(milliseconds);
}

}  // namespace Quorvane::Platform

#include "platform/PerformanceCounter.h"

namespace Quorvane::Platform {

namespace CounterDetail {
ICounter* Installed = nullptr;
}

void InstallCounter(ICounter* counter) { CounterDetail::Installed = counter; }

}  // namespace Quorvane::Platform

// Sleep on Windows: kernel32's own, which signals cannot cut short.
#include <windows.h>

#include <cstdint>

#include "platform/Sleep.h"

namespace Quorvane::Platform::SleepDetail {

void SystemSleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

}  // namespace Quorvane::Platform::SleepDetail

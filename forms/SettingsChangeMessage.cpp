#include "forms/SettingsChangeMessage.h"

#include "text/DecimalSeparator.h"

namespace Quorvane {

bool HandleSettingsChangeMessage(uint32_t message) {
  if (message != SettingsChangeMessage) return false;
  LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange);
  return true;
}

}  // namespace Quorvane

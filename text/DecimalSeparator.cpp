#include "text/DecimalSeparator.h"

#include "platform/RegionalSettings.h"

namespace Quorvane {

namespace {
// Read afresh by every value text; replaced only on the window's thread.
char Separator = '.';
}  // namespace

void LoadDecimalSeparator(TSettingsLoad load) {
  if (load == TSettingsLoad::AfterSettingsChange) Platform::AdoptUserDefaultRegionalSettings();
  const std::optional<std::string> symbol = Platform::ReadDecimalSymbol();
  Separator = symbol && symbol->size() == 1 ? symbol->front() : '.';
}

char DecimalSeparator() { return Separator; }

}  // namespace Quorvane

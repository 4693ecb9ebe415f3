#include "platform/RegionalSettings.h"

namespace Quorvane::Platform {

namespace {
IRegionalSettings* InstalledSettings = nullptr;
}

void InstallRegionalSettings(IRegionalSettings* settings) { InstalledSettings = settings; }

std::optional<std::string> ReadDecimalSymbol() {
  if (InstalledSettings != nullptr) return InstalledSettings->DecimalSymbol();
  return RegionalDetail::SystemDecimalSymbol();
}

void AdoptUserDefaultRegionalSettings() {
  if (InstalledSettings != nullptr) {
    InstalledSettings->AdoptUserDefault();
    return;
  }
  RegionalDetail::SystemAdoptUserDefault();
}

}  // namespace Quorvane::Platform

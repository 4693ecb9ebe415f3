#include "platform/RegionalSettings.h"

namespace Quorvane::Platform {

std::optional<std::string> ReadDecimalSymbol() {
  if (IRegionalSettings* settings = TSeam<IRegionalSettings>::Installed(); settings != nullptr)
    return settings->DecimalSymbol();
  return RegionalSettingsDetail::SystemDecimalSymbol();
}

void AdoptUserDefaultRegionalSettings() {
  if (IRegionalSettings* settings = TSeam<IRegionalSettings>::Installed(); settings != nullptr) {
    settings->AdoptUserDefault();
    return;
  }
  RegionalSettingsDetail::SystemAdoptUserDefault();
}

}  // namespace Quorvane::Platform

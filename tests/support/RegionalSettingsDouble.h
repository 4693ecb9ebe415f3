// Regional settings for tests: the thread's decimal symbol and the user's
// default one (either may be unreadable), the latter becoming the thread's
// when adopted. Takes the regional settings seam's place for its lifetime
// (see Installation.h).
#pragma once

#include <optional>
#include <string>

#include "platform/RegionalSettings.h"
#include "tests/support/Installation.h"

namespace Quorvane::Testing {

class TRegionalSettingsDouble final : public Platform::IRegionalSettings {
 public:
  explicit TRegionalSettingsDouble(std::optional<std::string> threadSymbol,
                                   std::optional<std::string> userDefaultSymbol = std::nullopt);

  void SetUserDefaultSymbol(std::optional<std::string> symbol) { FUserDefaultSymbol = std::move(symbol); }

  std::optional<std::string> DecimalSymbol() override { return FThreadSymbol; }
  void AdoptUserDefault() override { FThreadSymbol = FUserDefaultSymbol; }

 private:
  std::optional<std::string> FThreadSymbol;
  std::optional<std::string> FUserDefaultSymbol;
  TInstallation<Platform::IRegionalSettings> FInstallation{this};
};

}  // namespace Quorvane::Testing

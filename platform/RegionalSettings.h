// The user's regional settings, of which the program uses only the decimal
// symbol. One implementation per platform (RegionalSettingsWindows.cpp,
// RegionalSettingsPosix.cpp); tests install a double through
// TSeam<IRegionalSettings>.
#pragma once

#include <optional>
#include <string>

#include "platform/Seam.h"

namespace Quorvane::Platform {

// What a test installs in place of the system's regional settings.
class IRegionalSettings {
 public:
  virtual std::optional<std::string> DecimalSymbol() = 0;
  virtual void AdoptUserDefault() = 0;

 protected:
  ~IRegionalSettings() = default;
};

namespace RegionalSettingsDetail {
std::optional<std::string> SystemDecimalSymbol();
void SystemAdoptUserDefault();
}  // namespace RegionalSettingsDetail

// The decimal symbol of the calling thread's regional settings in the
// program's 8-bit text (UTF-8 on POSIX, the ANSI code page on Windows),
// possibly several bytes; nullopt when it cannot be read, or where that
// text cannot hold it.
std::optional<std::string> ReadDecimalSymbol();

// Makes the user's default regional settings the calling thread's, as after
// a notice that the settings changed. Where threads have no settings of
// their own this does nothing.
void AdoptUserDefaultRegionalSettings();

}  // namespace Quorvane::Platform

// Regional settings on Windows: the locale functions in the process's ANSI
// code page, so the symbol is in the 8-bit characters every text uses.
#include <windows.h>

#include "platform/RegionalSettings.h"

namespace Quorvane::Platform::RegionalSettingsDetail {

std::optional<std::string> SystemDecimalSymbol() {
  char symbol[8];  // the system allows up to three characters and the NUL
  const int length = ::GetLocaleInfoA(::GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol);
  if (length <= 0) return std::nullopt;
  return std::string(symbol, static_cast<std::size_t>(length - 1));
}

void SystemAdoptUserDefault() { ::SetThreadLocale(LOCALE_USER_DEFAULT); }

}  // namespace Quorvane::Platform::RegionalSettingsDetail

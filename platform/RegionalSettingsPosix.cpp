// Regional settings on POSIX: the numeric locale the environment names
// (LC_ALL, then LC_NUMERIC, then LANG, as newlocale's "" resolves it), read
// through a locale object of our own so that the process's global C and C++
// locales are neither consulted nor changed. The environment is the user's
// default already and no change notice exists, so adopting it does nothing.
#include <langinfo.h>
#include <locale.h>

#include "platform/RegionalSettings.h"

namespace Quorvane::Platform::RegionalDetail {

std::optional<std::string> SystemDecimalSymbol() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numeric == locale_t{}) return std::nullopt;
  const char* symbol = nl_langinfo_l(RADIXCHAR, numeric);
  std::optional<std::string> result;
  if (symbol != nullptr) result = symbol;
  freelocale(numeric);
  return result;
}

void SystemAdoptUserDefault() {}

}  // namespace Quorvane::Platform::RegionalDetail

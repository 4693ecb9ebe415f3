// Regional settings on POSIX: the numeric locale the environment names
// (LC_ALL, then LC_NUMERIC, then LANG, as newlocale's "" resolves it), read
// through a locale object of our own, made the calling thread's for the one
// read, so that the process's global C and C++ locales are neither consulted
// nor changed. (nl_langinfo_l would need no switch, but a statically linked
// glibc answers it from the thread's locale rather than the one it is given.)
// The environment is the user's default already and no change notice exists,
// so adopting it does nothing.
#include <langinfo.h>
#include <locale.h>

#include "platform/RegionalSettings.h"

namespace Quorvane::Platform::RegionalSettingsDetail {

std::optional<std::string> SystemDecimalSymbol() {
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numeric == locale_t{}) return std::nullopt;
  const locale_t previous = uselocale(numeric);
  const char* symbol = nl_langinfo(RADIXCHAR);
  std::optional<std::string> result;
  if (symbol != nullptr) result = symbol;
  uselocale(previous);
  freelocale(numeric);
  return result;
}

void SystemAdoptUserDefault() {}

}  // namespace Quorvane::Platform::RegionalSettingsDetail

#include "forms/BuiltInLayouts.h"

#include <map>
#include <string>

namespace Quorvane {

namespace {

std::map<std::string, std::string_view, std::less<>>& Layouts() {
  static std::map<std::string, std::string_view, std::less<>> layouts;
  return layouts;
}

}  // namespace

void RegisterBuiltInLayout(std::string_view formClass, std::string_view text) {
  Layouts().insert_or_assign(std::string(formClass), text);
}

std::optional<std::string_view> FindBuiltInLayout(std::string_view formClass) {
  const auto found = Layouts().find(formClass);
  if (found == Layouts().end()) return std::nullopt;
  return found->second;
}

}  // namespace Quorvane

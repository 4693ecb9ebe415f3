#include "platform/ClassRegistry.h"

#include <algorithm>
#include <vector>

#include "platform/Component.h"

namespace Quorvane {

namespace {

std::vector<const TClassInfo*>& RegisteredClasses() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}

}  // namespace

void RegisterComponentClass(const TClassInfo& info) {
  auto& classes = RegisteredClasses();
  if (std::find(classes.begin(), classes.end(), &info) == classes.end()) classes.push_back(&info);
}

const TClassInfo* FindComponentClass(std::string_view name) {
  for (const TClassInfo* info : RegisteredClasses()) {
    if (info->Name == name) return info;
  }
  return nullptr;
}

}  // namespace Quorvane

// The classes a stored layout may name, found by class name.
#pragma once

#include <string_view>

namespace Quorvane {

struct TClassInfo;

// Makes the class creatable by name; registering a class twice is harmless.
void RegisterComponentClass(const TClassInfo& info);
// The registered class of that name, or nullptr.
const TClassInfo* FindComponentClass(std::string_view name);

}  // namespace Quorvane

// The classes a stored layout may name, found by class name.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace Quorvane {

// Makes the class creatable by name; registering a class twice is harmless.
void RegisterClass(const TClassInfo& info);
// The registered class of that name, or nullptr.
const TClassInfo* FindClass(std::string_view name);

}  // namespace Quorvane

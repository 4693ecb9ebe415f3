// The classes a stored layout may name, found by class name. A class
// registers itself where it is defined: a TClassRegistration beside its
// ClassInfo, in the file of the class's own code, which the linker keeps
// with any program that names the class (as a form's field for each of its
// components does).
#pragma once

#include <string_view>

namespace Quorvane {

struct TClassInfo;

// Makes the class creatable by name; registering a class twice is harmless.
void RegisterComponentClass(const TClassInfo& info);
// The registered class of that name, or nullptr. The registrations run as
// the program starts, so from main on every class is found.
const TClassInfo* FindComponentClass(std::string_view name);

// Registers the class as the program starts, when made at namespace scope.
class TClassRegistration {
 public:
  explicit TClassRegistration(const TClassInfo& info) { RegisterComponentClass(info); }
};

}  // namespace Quorvane

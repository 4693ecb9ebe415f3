// The classes a stored layout may name, found by class name. A class
// registers itself where it is defined: QUORVANE_REGISTERED_CLASS, the line
// of its file that defines its ClassInfo, makes a TClassRegistration beside
// it, in the file of the class's own code, which the linker keeps with any
// program that names the class (as a form's field for each of its
// components does). The registrations may run in any order, before or
// after other files' static initialisers: the registry is made at the first
// registration, and each ClassInfo is a constant, there before any code runs.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace Quorvane {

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

// QUORVANE_CLASS_INFO (Component.h), and the registration of the class.
#define QUORVANE_REGISTERED_CLASS(Self, Base, ...)            \
  QUORVANE_CLASS_INFO(Self, Base __VA_OPT__(, ) __VA_ARGS__); \
  const ::Quorvane::TClassRegistration Self##Registration(Self::ClassInfo)

}  // namespace Quorvane

// What a user types to start the running program again, which the program
// names where it cannot start (no display) so that the user can start it
// where it can. One implementation per platform (StartCommandPosix.cpp,
// StartCommandWindows.cpp).
#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Platform {

// Given the name the program goes by: that name where the search path
// finds this very program file under it first, as once installed; the
// program file's full path elsewhere (a build in a checkout, say); the
// name where the system cannot say where the program file is.
std::string StartCommand(std::string_view programName);

}  // namespace Quorvane::Platform

// The start command on Windows: the name. A Windows program is started
// from its shortcut or its file, and never has to say how: its window
// system is always there.
#include "platform/StartCommand.h"

namespace Quorvane::Platform {

std::string StartCommand(std::string_view programName) { return std::string(programName); }

}  // namespace Quorvane::Platform

// Where the build put Quorvane.exe, as a Windows path. A build on Linux
// names it by its Unix path, which Wine shows as drive Z:.
#pragma once

#include <string>

namespace Quorvane::Testing {

inline std::string ProgramPath() {
  std::string path = QUORVANE_PROGRAM[0] == '/' ? "Z:" : "";
  path.append(QUORVANE_PROGRAM);
  for (char& character : path) {
    if (character == '/') character = '\\';
  }
  return path;
}

}  // namespace Quorvane::Testing

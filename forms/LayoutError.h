// The failures of building a form from its stored layout.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorvane {

// A stored layout that cannot be built. The message names what is wrong and
// where it stands: "stored layout of TFormMain, line 12: unknown class "TLable"".
class TLayoutError : public std::runtime_error {
 public:
  TLayoutError(std::string_view origin, int line, std::string_view what)
      : std::runtime_error(std::string(origin) + ", line " + std::to_string(line) + ": " + std::string(what)) {}
  // A layout that is missing as a whole.
  explicit TLayoutError(const std::string& what) : std::runtime_error(what) {}
};

// The text in double quotes, as messages show names and values.
inline std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

}  // namespace Quorvane

// A failure of the window system under a form: a native window or control
// it would not make, or a display that cannot show them (too few colours,
// no font). Like a broken layout, it ends start-up with one line.
#pragma once

#include <stdexcept>

namespace Quorvane {

class TWindowSystemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Quorvane

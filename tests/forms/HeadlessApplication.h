// The one application object of the form layer's test process, on the
// headless window system: the host every test form is built with.
#pragma once

#include "forms/Application.h"

namespace Quorvane::Testing {

TApplication& HeadlessApplication();

}  // namespace Quorvane::Testing

// The controls of the form layer, made creatable by class name for stored
// layouts: TLabel, TButton, TMemo, TStatusBar.
#pragma once

namespace Quorvane {

void RegisterStandardControls();

}  // namespace Quorvane

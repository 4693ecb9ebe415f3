#include "forms/StandardControls.h"

#include "forms/Button.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/StatusBar.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

void RegisterStandardControls() {
  RegisterClass(TLabel::ClassInfo);
  RegisterClass(TButton::ClassInfo);
  RegisterClass(TMemo::ClassInfo);
  RegisterClass(TStatusBar::ClassInfo);
}

}  // namespace Quorvane

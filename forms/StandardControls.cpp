#include "forms/StandardControls.h"

#include "forms/Button.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/StatusBar.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

void RegisterStandardControls() {
  RegisterComponentClass(TLabel::ClassInfo);
  RegisterComponentClass(TButton::ClassInfo);
  RegisterComponentClass(TMemo::ClassInfo);
  RegisterComponentClass(TStatusBar::ClassInfo);
}

}  // namespace Quorvane

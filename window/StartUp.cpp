#include "window/StartUp.h"

#include "forms/Application.h"
#include "forms/Backend.h"
#include "platform/StartCommand.h"
#include "text/DecimalSeparator.h"
#include "window/ProgramIcon.h"
#include "window/main.h"

namespace Quorvane {

void StartUp(TApplication& application) {
  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  application.Initialize({ProgramName, QUORVANE_APPLICATION_ID, [] { return Platform::StartCommand(ProgramName); }},
                         &OpenWindowSystem);
  application.SetTitle("Quorvane");
  application.SetIcon(ProgramIconImages);
  application.SetOnSettingsChange([] { LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange); });
  RegisterFormMainLayout();
}

}  // namespace Quorvane

#include "window/StartUp.h"

#include "forms/Application.h"
#include "text/DecimalSeparator.h"
#include "window/main.h"

namespace Quorvane {

void StartUp(TApplication& application) {
  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  application.Initialize(ProgramName);
  application.SetTitle("Quorvane");
  application.SetOnSettingsChange([] { LoadDecimalSeparator(TSettingsLoad::AfterSettingsChange); });
  RegisterFormMainClasses();
}

}  // namespace Quorvane

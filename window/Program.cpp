// The program: it takes no command line and reads no file or setting; it
// opens the main window and runs until the window is closed.
#include <QCoreApplication>

#include "forms/Application.h"
#include "platform/PlatformFlags.h"
#include "text/DecimalSeparator.h"
#include "window/main.h"

int main() {
  using namespace Quorvane;
#if !defined(QUORVANE_OS_WINDOWS)
  // Windows reads the version from the program's version resource (Quorvane.rc).
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_FILE_VERSION));
#endif
  LoadDecimalSeparator(TSettingsLoad::AtStartUp);
  TApplication application;
  application.Initialize();
  application.SetTitle("Quorvane");
  RegisterFormMainClasses();
  application.CreateForm<TFormMain>();
  return application.Run();
}

#include <QApplication>

#include <string>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWindowSystem.h"
#include "platform/PlatformFlags.h"

#if defined(QUORVANE_OS_WINDOWS)
#include "forms/qt/QtSettingsChangeFilter.h"
#endif

namespace Quorvane {

namespace {

class TQtApplicationPeer final : public TApplicationPeer {
 public:
  TQtApplicationPeer(TApplication& application, std::string_view programName)
      : FProgramName(programName), FArguments{FProgramName.data(), nullptr} {
    FQtApplication = OpenQtApplication(FArgumentCount, FArguments);
    InstallAccessibleInterfaces();
#if defined(QUORVANE_OS_WINDOWS)
    InstallSettingsChangeFilter(*FQtApplication, application);
#else
    static_cast<void>(application);  // no other system sends the notice
#endif
  }

  void SetTitle(std::string_view title) override { QGuiApplication::setApplicationDisplayName(QStringFromText(title)); }

  // Closing the main form, the only window, ends the loop: Qt quits when its
  // last window closes.
  int Run(TFormPeer& mainForm) override {
    mainForm.Show();
    return QApplication::exec();
  }

 private:
  // The whole command line Qt gets: the program's name alone, so none of
  // the user's arguments reach Qt (no -platform or -plugin redirects it).
  // Qt keeps argc and argv for the application's lifetime and wants them
  // writable.
  std::string FProgramName;
  int FArgumentCount = 1;
  char* FArguments[2];
  std::unique_ptr<QApplication> FQtApplication;
};

}  // namespace

std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication& application, std::string_view programName) {
  return std::make_unique<TQtApplicationPeer>(application, programName);
}

}  // namespace Quorvane

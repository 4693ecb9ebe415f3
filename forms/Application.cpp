#include "forms/Application.h"

#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "forms/DisplayText.h"
#include "forms/LayoutError.h"
#include "forms/SettingsChangeMessage.h"
#include "forms/StandardControls.h"
#include "forms/WindowSystem.h"
#include "platform/PlatformFlags.h"

#if defined(QUORVANE_OS_WINDOWS)
#include "forms/SettingsChangeFilter.h"
#endif

namespace Quorvane {

namespace {

// The whole command line Qt gets: the program's name alone. Qt keeps argc
// and argv for the application's lifetime and wants them writable.
int QtArgumentCount = 1;
char QtProgramName[sizeof ProgramName];
char* QtArguments[] = {QtProgramName, nullptr};

void ReportStartUpFailure(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ProgramName, message.c_str());
  // Started from a desktop, no one reads the standard error; platforms
  // without a screen would leave the box waiting forever.
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), DisplayText(message));
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

// The forms' windows go before the Qt application.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize() {
  RegisterStandardControls();
  std::copy(std::begin(ProgramName), std::end(ProgramName), QtProgramName);
  FQtApplication = OpenWindowSystem(QtArgumentCount, QtArguments);
#if defined(QUORVANE_OS_WINDOWS)
  InstallSettingsChangeFilter(*FQtApplication);
#endif
}

void TApplication::SetTitle(std::string title) { QGuiApplication::setApplicationDisplayName(DisplayText(title)); }

TForm* TApplication::AddForm(TForm* form) {
  try {
    form->LoadStoredLayout();
  } catch (const TLayoutError& error) {
    delete form;
    FStartUpFailed = true;
    ReportStartUpFailure(error.what());
    return nullptr;
  }
  if (FMainForm == nullptr) FMainForm = form;
  return form;
}

int TApplication::Run() {
  if (FStartUpFailed || FMainForm == nullptr) return EXIT_FAILURE;
  FMainForm->Show();
  // Closing the main form, the only window, ends the loop: Qt quits when its
  // last window closes.
  return QApplication::exec();
}

void TApplication::DeliverSettingsChange() { HandleSettingsChangeMessage(SettingsChangeMessage); }

}  // namespace Quorvane

#include <QAccessibleObject>
#include <QApplication>
#include <QIcon>
#include <QPixmap>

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

// Screen readers name the running program after its application object:
// by its title, rather than the application id, which names its windows'
// class for the desktop.
class TAccessibleApplication final : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text text) const override {
    return text == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QAccessibleApplication::text(text);
  }
};

class TQtApplicationPeer final : public TApplicationPeer {
 public:
  TQtApplicationPeer(TApplication& application, const TProgramIdentity& identity)
      : FProgramName(identity.Name), FArguments{FProgramName.data(), nullptr} {
    // The second part of the windows' class on X, which desktops match with
    // the entry's StartupWMClass; Wayland shells match the desktop file name.
    QCoreApplication::setApplicationName(QStringFromText(identity.ApplicationId));
    QGuiApplication::setDesktopFileName(QStringFromText(identity.ApplicationId));
    FQtApplication = OpenQtApplication(FArgumentCount, FArguments, identity.StartCommand);
    InstallAccessibleInterfaces();
#if defined(QUORVANE_OS_WINDOWS)
    InstallSettingsChangeFilter(*FQtApplication, application);
#else
    static_cast<void>(application);  // no other system sends the notice
#endif
  }

  void SetTitle(std::string_view title) override { QGuiApplication::setApplicationDisplayName(QStringFromText(title)); }

  void SetIcon(std::span<const std::string_view> pngImages) override {
    QIcon icon;
    for (const std::string_view image : pngImages) {
      QPixmap pixmap;
      if (pixmap.loadFromData(reinterpret_cast<const uchar*>(image.data()), static_cast<uint>(image.size()), "PNG"))
        icon.addPixmap(pixmap);
    }
    QApplication::setWindowIcon(icon);
  }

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

QAccessibleInterface* ApplicationAccessible(const QString&, QObject* object) {
  return object == QCoreApplication::instance() ? new TAccessibleApplication : nullptr;
}

std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication& application, const TProgramIdentity& identity) {
  return std::make_unique<TQtApplicationPeer>(application, identity);
}

}  // namespace Quorvane

#include <QAccessibleObject>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtForm.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWindowSystem.h"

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

// Qt's accessibility asks libdbus for the session bus, through which
// assistive tools are found, and where none can be found libdbus starts
// one (dbus-launch --autolaunch), which writes under the home folder and
// outlives the program. An address of no transport libdbus knows fails at
// once and starts nothing, so the program runs without assistive tools, as
// it must with no bus. Before starting one libdbus looks for the user's bus
// in the runtime folder: where that is, it is left to find it.
void KeepDBusFromStartingABus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (runtime != nullptr && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

class TQtApplicationPeer final : public TApplicationPeer {
 public:
  explicit TQtApplicationPeer(const TProgramIdentity& identity)
      : FProgramName(identity.Name), FArguments{FProgramName.data(), nullptr} {
    // The second part of the windows' class on X, which desktops match with
    // the entry's StartupWMClass; Wayland shells match the desktop file name.
    QCoreApplication::setApplicationName(QStringFromText(identity.ApplicationId));
    QGuiApplication::setDesktopFileName(QStringFromText(identity.ApplicationId));
    ProvideRuntimeFolder();
    KeepDBusFromStartingABus();
    FQtApplication = OpenQtApplication(FArgumentCount, FArguments, identity.StartCommand);
    // The application object decides when the program ends: when its main
    // form closes, whatever other windows stand.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibleInterfaces();
  }

  void SetTitle(std::string_view title) override { QGuiApplication::setApplicationDisplayName(QStringFromText(title)); }

  // The images wrap the program's own pixels, which Qt reads as they stand.
  void SetIcon(std::span<const TIconImage> images) override {
    QIcon icon;
    for (const TIconImage& image : images) {
      icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.Pixels), image.Size, image.Size,
                                               image.Size * 4, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
  }

  std::unique_ptr<TFormPeer> NewForm(const TForm& form, TFormEvents& events) override {
    return NewQtForm(form, events);
  }

  int Run() override { return QApplication::exec(); }
  void Quit(int status) override { QCoreApplication::exit(status); }

  // A Linux program's stderr reaches its user, in a terminal or the
  // desktop's log.
  void ShowFailure(std::string_view) override {}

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

// No system but Windows sends a notice that its settings changed, and the
// Windows program is the Win32 backend's.
std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication&, const TProgramIdentity& identity) {
  return std::make_unique<TQtApplicationPeer>(identity);
}

}  // namespace Quorvane

#include "forms/qt/QtSettingsChangeFilter.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <windows.h>

#include "forms/Application.h"

namespace Quorvane {

namespace {

class TSettingsChangeFilter final : public QObject, public QAbstractNativeEventFilter {
 public:
  TSettingsChangeFilter(QCoreApplication& qtApplication, TApplication& application)
      : QObject(&qtApplication), FApplication(application) {
    qtApplication.installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    // WM_SETTINGCHANGE, which older headers call WM_WININICHANGE, whatever setting it names.
    if (eventType == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
      FApplication.SettingsChanged();
    return false;  // Qt reads the same message for its own fonts and palette
  }

 private:
  TApplication& FApplication;
};

}  // namespace

void InstallSettingsChangeFilter(QCoreApplication& qtApplication, TApplication& application) {
  new TSettingsChangeFilter(qtApplication, application);
}

}  // namespace Quorvane

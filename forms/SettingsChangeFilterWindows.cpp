#include "forms/SettingsChangeFilter.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <windows.h>

#include "forms/SettingsChangeMessage.h"

namespace Quorvane {

namespace {

class TSettingsChangeFilter final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TSettingsChangeFilter(QCoreApplication& application) : QObject(&application) {
    application.installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType == "windows_generic_MSG") HandleSettingsChangeMessage(static_cast<const MSG*>(message)->message);
    return false;  // Qt reads the same message for its own fonts and palette
  }
};

}  // namespace

void InstallSettingsChangeFilter(QCoreApplication& application) { new TSettingsChangeFilter(application); }

}  // namespace Quorvane

// Windows only: passes the system's notice that its settings changed, a
// window message the Qt application receives, to the application object.
// Other platforms send no such notice.
#pragma once

class QCoreApplication;

namespace Quorvane {

class TApplication;

// The filter lives as long as the Qt application.
void InstallSettingsChangeFilter(QCoreApplication& qtApplication, TApplication& application);

}  // namespace Quorvane

// Windows only: passes the window messages the application receives to
// HandleSettingsChangeMessage, so that the decimal separator follows a
// change of the regional settings. Other platforms send no such notice, and
// the separator is read once at start-up.
#pragma once

class QCoreApplication;

namespace Quorvane {

// The filter lives as long as the application.
void InstallSettingsChangeFilter(QCoreApplication& application);

}  // namespace Quorvane

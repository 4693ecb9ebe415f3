// The Windows message that tells every top-level window that a system
// setting changed, the regional settings among them. Free of Qt, so that it
// is built and tested on its own, with a Windows cross compiler too; on
// Windows, SettingsChangeFilter.h feeds it the application's messages.
#pragma once

#include <cstdint>

namespace Quorvane {

// WM_WININICHANGE, which later headers call WM_SETTINGCHANGE: one number.
inline constexpr uint32_t SettingsChangeMessage = 0x001A;

// Reloads the decimal separator from the user's default regional settings
// when the message is a settings change, whatever setting it names; returns
// whether it was one. Other messages are left alone.
bool HandleSettingsChangeMessage(uint32_t message);

}  // namespace Quorvane

#include <windows.h>

#include <commctrl.h>

#include "forms/StatusBar.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

DWORD StyleOf(const TStatusBar& statusBar) {
  return CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | (statusBar.SizeGrip() ? SBARS_SIZEGRIP : 0);
}

// The common controls' status bar, placed by the form layer like any
// control rather than by itself (CCS_NORESIZE, CCS_NOPARENTALIGN). Its
// simple mode shows one part across its width. With no font of its own it
// shows the desktop's status-bar font.
class TWin32StatusBarPeer final : public TWin32ControlPeer<TStatusBarPeer> {
 public:
  TWin32StatusBarPeer(TWin32ControlHost& form, const TStatusBar& statusBar)
      : TWin32ControlPeer(form, statusBar, STATUSCLASSNAMEA, StyleOf(statusBar), 0, "", !statusBar.UseSystemFont()) {
    // The system's accessible object reads the bar's panel: a name of its
    // own would stand over it, or say its text twice.
    NameWhenAsked(nullptr);
    if (statusBar.SimplePanel()) ::SendMessageA(FHandle, SB_SIMPLE, TRUE, 0);
    if (!statusBar.SimpleText().empty()) SetSimpleText(statusBar.SimpleText());
  }

  void SetSimpleText(std::string_view text) override {
    ::SendMessageA(FHandle, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(std::string(text).c_str()));
  }
};

}  // namespace

std::unique_ptr<TControlPeer> TStatusBar::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32StatusBarPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane

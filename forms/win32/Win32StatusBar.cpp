#include <windows.h>

#include <commctrl.h>

#include "forms/win32/Win32ControlPeer.h"
#include "forms/win32/Win32Controls.h"

namespace Quorvane {

namespace {

// The common controls' status bar, placed by the form layer like any
// control rather than by itself (CCS_NORESIZE, CCS_NOPARENTALIGN). Its
// simple mode shows one part across its width.
class TWin32StatusBarPeer final : public TWin32ControlPeer<TStatusBarPeer> {
 public:
  explicit TWin32StatusBarPeer(HWND form)
      : TWin32ControlPeer(form, STATUSCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER) {}

  // In simple mode the bar gives the simple part's text for part 0.
  std::string SimpleText() const override {
    const auto length = LOWORD(::SendMessageA(FHandle, SB_GETTEXTLENGTHA, 0, 0));
    std::string text(length + 1u, '\0');
    text.resize(LOWORD(::SendMessageA(FHandle, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()))));
    return text;
  }

  void SetSimpleText(std::string_view text) override {
    ::SendMessageA(FHandle, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(std::string(text).c_str()));
  }

  void SetSimplePanel(bool simplePanel) override { ::SendMessageA(FHandle, SB_SIMPLE, simplePanel, 0); }

  // The bar reads the style whenever it paints or is hit.
  void SetSizeGrip(bool sizeGrip) override {
    const LONG style = ::GetWindowLongA(FHandle, GWL_STYLE);
    ::SetWindowLongA(FHandle, GWL_STYLE, sizeGrip ? style | SBARS_SIZEGRIP : style & ~SBARS_SIZEGRIP);
    ::InvalidateRect(FHandle, nullptr, TRUE);
  }

  // No font of its own: the bar shows the desktop's status-bar font.
  void UseSystemFont() override { DropFont(); }
};

}  // namespace

std::unique_ptr<TStatusBarPeer> NewWin32StatusBar(HWND form) { return std::make_unique<TWin32StatusBarPeer>(form); }

}  // namespace Quorvane

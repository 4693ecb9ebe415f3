#include "forms/win32/Win32DialogKeys.h"

#include <algorithm>
#include <cstddef>

namespace Quorvane {

bool TWin32TabOrder::Take(const MSG& message) const {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || FControls.empty()) return false;
  if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0) return false;
  const HWND focus = ::GetFocus();
  const auto at = std::find(FControls.begin(), FControls.end(), focus);
  if (at == FControls.end()) return false;
  const bool backwards = ::GetKeyState(VK_SHIFT) < 0;
  const auto count = static_cast<std::ptrdiff_t>(FControls.size());
  std::ptrdiff_t index = at - FControls.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = (index + (backwards ? count - 1 : 1)) % count;
    const HWND next = FControls[static_cast<std::size_t>(index)];
    if (!::IsWindowVisible(next) || !::IsWindowEnabled(next)) continue;
    ::SetFocus(next);
    // As the dialog manager does: an edit control Tab enters shows its text selected.
    if ((::SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) ::SendMessageA(next, EM_SETSEL, 0, -1);
    return true;
  }
  return true;
}

namespace {

// A held key presses once, as on Qt: the dialog manager would press again at
// each repeat of Return (a key going down) and of a character (an access
// key, with Alt or alone). Bit 30: the key was down before this message.
bool IsRepeatedPress(const MSG& message) {
  if ((message.lParam & (LPARAM{1} << 30)) == 0) return false;
  return (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) || message.message == WM_CHAR ||
         message.message == WM_SYSCHAR;
}

// Return with Shift or Ctrl presses nothing, as on Qt: the dialog manager
// would press the default button (with Alt it is a system key, which it
// leaves alone).
bool IsReturnWithAModifier(const MSG& message) {
  return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
         (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0);
}

}  // namespace

bool TakeDialogKeys(MSG& message, HWND form, const TWin32TabOrder& tabOrder) {
  return IsRepeatedPress(message) || IsReturnWithAModifier(message) || tabOrder.Take(message) ||
         ::IsDialogMessageA(form, &message);
}

}  // namespace Quorvane

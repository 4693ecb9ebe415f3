// The keys of a dialog on the backend's forms, as the message loop hands
// them over before it dispatches a message: Tab along the form's own tab
// order, then the dialog manager's keys, each press pressing once. The
// form's window hands them its tab order (TakeFormKeys, Win32Window.h).
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

namespace Quorvane {

// The controls of a form that Tab visits, in the form's tab order, which
// may differ from the order they stand in among the window's children.
class TWin32TabOrder {
 public:
  void Set(std::vector<HWND> controls) { FControls = std::move(controls); }
  // The first of the order; nullptr when it is empty.
  HWND First() const { return FControls.empty() ? nullptr : FControls.front(); }

  // Tab and Shift+Tab from a control of the order: the focus moves to the
  // next one, or the one before, of those shown and enabled. Whether it
  // took the message.
  bool Take(const MSG& message) const;

 private:
  std::vector<HWND> FControls;
};

// A message for the form's window or one of its controls: Tab and
// Shift+Tab along the form's tab order, then the dialog manager's keys
// (Enter, access keys, arrows), a held key pressing once. Whether they took
// it.
bool TakeDialogKeys(MSG& message, HWND form, const TWin32TabOrder& tabOrder);

}  // namespace Quorvane

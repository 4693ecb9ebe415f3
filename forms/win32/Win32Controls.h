// The native controls of the Win32 backend, each a child window of a
// form's window; and the form's part in ending the application.
#pragma once

#include <windows.h>

#include <memory>

namespace Quorvane {

class TButton;
class TButtonPeer;
class TFormPeer;
class TLabelPeer;
class TMemoPeer;
class TStatusBarPeer;

std::unique_ptr<TLabelPeer> NewWin32Label(HWND form);
std::unique_ptr<TButtonPeer> NewWin32Button(HWND form, TButton& button);
std::unique_ptr<TMemoPeer> NewWin32Memo(HWND form);
std::unique_ptr<TStatusBarPeer> NewWin32StatusBar(HWND form);

// From now on, closing this form's window ends the message loop.
void MakeMainForm(TFormPeer& form);

}  // namespace Quorvane

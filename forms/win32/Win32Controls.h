// The native controls of the Win32 backend, each a child window of a
// form's window, made from its control's properties.
#pragma once

#include <memory>

namespace Quorvane {

class TButton;
class TButtonPeer;
class TLabel;
class TLabelPeer;
class TMemo;
class TMemoPeer;
class TStatusBar;
class TStatusBarPeer;
class TWin32ControlHost;

std::unique_ptr<TLabelPeer> NewWin32Label(TWin32ControlHost& form, const TLabel& label);
std::unique_ptr<TButtonPeer> NewWin32Button(TWin32ControlHost& form, TButton& button);
std::unique_ptr<TMemoPeer> NewWin32Memo(TWin32ControlHost& form, const TMemo& memo);
std::unique_ptr<TStatusBarPeer> NewWin32StatusBar(TWin32ControlHost& form, const TStatusBar& statusBar);

}  // namespace Quorvane

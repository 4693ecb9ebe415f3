// The native controls of the Qt backend, each a widget on a form's window,
// made from its control's properties.
#pragma once

#include <memory>

class QWidget;

namespace Quorvane {

class TButton;
class TButtonPeer;
class TLabel;
class TLabelPeer;
class TMemo;
class TMemoPeer;
class TStatusBar;
class TStatusBarPeer;

std::unique_ptr<TLabelPeer> NewQtLabel(QWidget& window, const TLabel& label);
std::unique_ptr<TButtonPeer> NewQtButton(QWidget& window, TButton& button);
std::unique_ptr<TMemoPeer> NewQtMemo(QWidget& window, const TMemo& memo);
std::unique_ptr<TStatusBarPeer> NewQtStatusBar(QWidget& window, const TStatusBar& statusBar);

}  // namespace Quorvane

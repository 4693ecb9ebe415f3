// The native controls of the Qt backend, each a widget on a form's window.
#pragma once

#include <memory>

class QWidget;

namespace Quorvane {

class TButton;
class TButtonPeer;
class TLabelPeer;
class TMemoPeer;
class TStatusBarPeer;

std::unique_ptr<TLabelPeer> NewQtLabel(QWidget& window);
std::unique_ptr<TButtonPeer> NewQtButton(QWidget& window, TButton& button);
std::unique_ptr<TMemoPeer> NewQtMemo(QWidget& window);
std::unique_ptr<TStatusBarPeer> NewQtStatusBar(QWidget& window);

}  // namespace Quorvane

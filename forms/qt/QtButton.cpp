#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "forms/Button.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtDialogKeys.h"

namespace Quorvane {

namespace {

// A push button with the keys of a Windows dialog (QtDialogKeys.h). With
// the keyboard's focus, it is marked by a ring 2 pixels wide around its
// text, where the style draws its own focus mark (one pixel, and faint in
// some styles), in the button's text colour, which every palette keeps
// legible on the button's face. The style's highlight is not: Fusion's
// blue stands 3.2:1 against its light face and 2.6:1 against its dark one
// (GTK's Adwaita dark through the GTK 3 platform theme).
class TButtonWidget final : public QPushButton {
 public:
  explicit TButtonWidget(QWidget* parent) : QPushButton(parent) { AddDialogKeys(*this); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // What the style itself asks before it shows the focus: a key has moved it.
    if (!option.state.testFlag(QStyle::State_HasFocus) || !option.state.testFlag(QStyle::State_KeyboardFocusChange))
      return;
    // Four bars of solid colour: the pixels a pen RingWidth wide strokes
    // along the ring's inside, at a tenth of the cost of stroking it; the
    // focused button repaints at every press.
    const QRect ring = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    const QColor colour = palette().color(QPalette::ButtonText);
    QPainter painter(this);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), RingWidth), colour);
    painter.fillRect(QRect(ring.left(), ring.bottom() + 1 - RingWidth, ring.width(), RingWidth), colour);
    painter.fillRect(QRect(ring.left(), ring.top() + RingWidth, RingWidth, ring.height() - 2 * RingWidth), colour);
    painter.fillRect(QRect(ring.right() + 1 - RingWidth, ring.top() + RingWidth, RingWidth, ring.height() - 2 * RingWidth),
                     colour);
  }

 private:
  static constexpr int RingWidth = 2;
};

class TQtButtonPeer final : public TQtControlPeer<TButtonPeer, TButtonWidget> {
 public:
  TQtButtonPeer(QWidget& window, TButton& button) : TQtControlPeer(window, button) {
    // Tab reaches the buttons of the tab order on every platform (macOS's
    // default leaves them out), and passes over the others.
    Widget().setFocusPolicy(button.TabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The connection goes with the widget, and the widget with the button.
    QObject::connect(&Widget(), &QPushButton::clicked, &Widget(), [&button] { button.Click(); });
    SetCaption(button.Caption());
  }

  // QPushButton takes the "&" itself: it underlines the next letter, makes
  // Alt and that letter its shortcut and leaves the "&" out of its
  // accessible name.
  void SetCaption(std::string_view caption) override { Widget().setText(QStringFromText(caption)); }
};

}  // namespace

std::unique_ptr<TControlPeer> TButton::NewPeer(TFormPeer& window) {
  return std::make_unique<TQtButtonPeer>(QtWindow(window), *this);
}

}  // namespace Quorvane

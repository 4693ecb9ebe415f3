#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include "forms/Memo.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtMemoAccessible.h"

namespace Quorvane {

namespace {

// A box of text lines whose frame is whole at every scale, and shows the
// keyboard's focus.
//
// The scroll area paints its frame with the style's one-pixel lines at
// whole logical pixels, and under a scale of 1.25, 1.5 or 2 the line of the
// last logical row or column lands in the last device row or column but
// one, where the text may cover it, and leaves the last one unpainted.
// Here the style draws the frame on the device's own pixels instead, on the
// rectangle Qt gives the widget there (its corner and its size rounded,
// each), so the frame's lines are the box's outermost device rows and
// columns. Nothing inside can cover them: a child paints within its own
// logical rectangle, and the centres of those rows and columns lie in the
// frame's last logical pixel, outside every child. At scale 1 this is the
// scroll area's own drawing, pixel for pixel.
//
// With the focus, the frame is the one the style gives a focused text
// field, since its plain frame shows no focus.
class TMemoWidget final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  // The scroll area paints its own frame and corner from here, not from
  // paintEvent, which paints the text.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
    QPainter painter(this);
    PaintCorner(painter);
    PaintFrame(painter);
    return true;
  }

 private:
  // Between the two scroll bars, where both show.
  void PaintCorner(QPainter& painter) const {
    const QScrollBar& vertical = *verticalScrollBar();
    const QScrollBar& horizontal = *horizontalScrollBar();
    if (!vertical.isVisible() || !horizontal.isVisible()) return;
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(vertical.mapTo(this, QPoint(0, 0)).x(), horizontal.mapTo(this, QPoint(0, 0)).y(),
                        vertical.width(), horizontal.height());
    style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &painter, this);
  }

  void PaintFrame(QPainter& painter) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Where the painter puts the frame's rectangle on the device, and the
    // device pixels Qt gives it.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(option.rect.topLeft()));
    const QRect pixels(qRound(corner.x()), qRound(corner.y()), qRound(option.rect.width() * toDevice.m11()),
                       qRound(option.rect.height() * toDevice.m22()));
    painter.setWorldTransform(QTransform::fromTranslate(pixels.x(), pixels.y()) * toDevice.inverted());
    option.rect = QRect(QPoint(0, 0), pixels.size());
    style()->drawPrimitive(hasFocus() ? QStyle::PE_FrameLineEdit : QStyle::PE_Frame, &option, &painter, this);
  }
};

// Appending costs the same however long the text has grown: QPlainTextEdit
// lays out only the new lines.
class TQtMemoPeer final : public TQtControlPeer<TMemoPeer, TMemoWidget> {
 public:
  TQtMemoPeer(QWidget& window, const TMemo& memo) : TQtControlPeer(window, memo) {
    TMemoWidget& box = Widget();
    box.setFocusPolicy(memo.TabOrder() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // Tab and Shift+Tab leave the memo for the next control instead of typing.
    box.setTabChangesFocus(true);
    box.setReadOnly(memo.ReadOnly());
    if (memo.ReadOnly()) box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Only the program writes a read-only memo: an undo history of its lines
    // would grow with the log and serve no one.
    box.document()->setUndoRedoEnabled(!memo.ReadOnly());
    box.setHorizontalScrollBarPolicy(memo.HorizontalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(memo.VerticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box.setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }

  // The box's own append, which lays out and repaints only the new lines
  // (a cursor's insertion outside an edit block lays out the last line
  // again first), and begins a line of its own unless the box is empty: the
  // line break before a run is dropped then, but kept where the box is
  // empty and shows one empty line. Each "\n" within makes a new line.
  void AppendText(std::string_view text) override {
    TMemoWidget& box = Widget();
    if (!text.empty() && text.front() == '\n' && !box.document()->isEmpty()) text.remove_prefix(1);
    box.appendPlainText(QStringFromText(text));
    QScrollBar& scrollBar = *box.verticalScrollBar();
    scrollBar.setValue(scrollBar.maximum());
  }

  void Clear() override { Widget().clear(); }
};

}  // namespace

std::unique_ptr<TControlPeer> TMemo::NewPeer(TFormPeer& window) {
  return std::make_unique<TQtMemoPeer>(QtWindow(window), *this);
}

QAccessibleInterface* MemoAccessible(const QString&, QObject* object) {
  auto* memo = dynamic_cast<TMemoWidget*>(object);
  return memo != nullptr ? NewMemoAccessible(*memo) : nullptr;
}

}  // namespace Quorvane

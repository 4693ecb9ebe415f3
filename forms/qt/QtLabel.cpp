#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <optional>

#include "forms/Label.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"
#include "forms/qt/QtCaptionLayout.h"
#include "forms/qt/QtControlPeer.h"

namespace Quorvane {

namespace {

// A label that knows whether it heads its window, and paints its plain
// text from the layout its size was measured on: a value label takes a new
// caption at every press, which QLabel would lay out and shape again at
// every paint.
class TLabelWidget final : public QLabel {
 public:
  using QLabel::QLabel;

  bool Heading() const { return FHeading; }
  void SetHeading(bool heading) { FHeading = heading; }

  // The text laid out in the label's font, once for each text and font.
  const TQtCaptionLayout& LayoutOf(const QString& text) {
    if (!FLayout || FLaidOut != text) {
      FLayout.emplace(text, font(), *this);
      FLaidOut = text;
    }
    return *FLayout;
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) FLayout.reset();
    QLabel::changeEvent(event);
  }

  // What QLabel paints for plain text in a label with no frame or margin,
  // aligned to the top left, enabled as every label of a form is: the
  // text's lines from the top left corner, in the palette's brush for the
  // label's text.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    LayoutOf(text()).Draw(painter, contentsRect().topLeft());
  }

 private:
  bool FHeading = false;
  std::optional<TQtCaptionLayout> FLayout;
  QString FLaidOut;  // the text of FLayout
};

// A label to assistive tools: its text for its name, as Qt's own interface
// gives it, and the heading role when it is one, which Qt's cannot give.
class TLabelAccessible final : public TQtAccessibleWidget {
 public:
  explicit TLabelAccessible(TLabelWidget& label) : TQtAccessibleWidget(&label, QAccessible::StaticText) {}

  QAccessible::Role role() const override { return Label().Heading() ? QAccessible::Heading : QAccessible::StaticText; }

  // A label's text is read, never edited.
  QAccessible::State state() const override {
    QAccessible::State state = TQtAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    const QString text = TQtAccessibleWidget::text(kind);
    return kind == QAccessible::Name && text.isEmpty() ? Label().text() : text;
  }

 private:
  const TLabelWidget& Label() const { return static_cast<const TLabelWidget&>(*widget()); }
};

class TQtLabelPeer final : public TQtControlPeer<TLabelPeer, TLabelWidget> {
 public:
  TQtLabelPeer(QWidget& window, const TLabel& label) : TQtControlPeer(window, label) {
    // Shown as written, from the top left like a line of a form, never as rich text.
    Widget().setTextFormat(Qt::PlainText);
    Widget().setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Widget().SetHeading(label.Heading());
    SetCaption(label.Caption());
  }

  void SetCaption(std::string_view caption) override { Widget().setText(QStringFromText(caption)); }

  // Laid out now, the caption is painted from this layout.
  TSize CaptionSize(std::string_view caption) override {
    const QSize size = Widget().LayoutOf(QStringFromText(caption)).Size();
    return {size.width(), size.height()};
  }
};

}  // namespace

std::unique_ptr<TControlPeer> TLabel::NewPeer(TFormPeer& window) {
  return std::make_unique<TQtLabelPeer>(QtWindow(window), *this);
}

QAccessibleInterface* LabelAccessible(const QString&, QObject* object) {
  auto* label = dynamic_cast<TLabelWidget*>(object);
  return label != nullptr ? new TLabelAccessible(*label) : nullptr;
}

}  // namespace Quorvane

#include <QAccessibleWidget>
#include <QLabel>

#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

// A label that knows whether it heads its window.
class TLabelWidget final : public QLabel {
 public:
  using QLabel::QLabel;

  bool Heading() const { return FHeading; }
  void SetHeading(bool heading) { FHeading = heading; }

 private:
  bool FHeading = false;
};

// A label to assistive tools: its text for its name, as Qt's own interface
// gives it, and the heading role when it is one, which Qt's cannot give.
// The role is read when asked, so it holds even for an interface made
// before the layout marked the label a heading (setting the caption first
// makes one, to announce the new name).
class TLabelAccessible final : public QAccessibleWidget {
 public:
  explicit TLabelAccessible(TLabelWidget& label) : QAccessibleWidget(&label, QAccessible::StaticText) {}

  QAccessible::Role role() const override { return Label().Heading() ? QAccessible::Heading : QAccessible::StaticText; }

  // A label's text is read, never edited.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    return kind == QAccessible::Name && text.isEmpty() ? Label().text() : text;
  }

 private:
  const TLabelWidget& Label() const { return static_cast<const TLabelWidget&>(*widget()); }
};

class TQtLabelPeer final : public TQtControlPeer<TLabelPeer, TLabelWidget> {
 public:
  explicit TQtLabelPeer(QWidget& window) : TQtControlPeer(window) {
    // Shown as written, from the top left like a line of a form, never as rich text.
    Native().setTextFormat(Qt::PlainText);
    Native().setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  std::string Caption() const override { return TextFromQString(Native().text()); }
  void SetCaption(std::string_view caption) override { Native().setText(QStringFromText(caption)); }
  TSize TextSize() const override {
    const QSize size = Native().sizeHint();
    return {size.width(), size.height()};
  }
  void SetHeading(bool heading) override { Native().SetHeading(heading); }
};

}  // namespace

std::unique_ptr<TLabelPeer> NewQtLabel(QWidget& window) { return std::make_unique<TQtLabelPeer>(window); }

QAccessibleInterface* LabelAccessible(const QString&, QObject* object) {
  auto* label = dynamic_cast<TLabelWidget*>(object);
  return label != nullptr ? new TLabelAccessible(*label) : nullptr;
}

}  // namespace Quorvane

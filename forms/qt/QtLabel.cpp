#include <QLabel>

#include "forms/Label.h"
#include "forms/qt/QtAccessible.h"
#include "forms/qt/QtAccessibleWidget.h"
#include "forms/qt/QtControlPeer.h"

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

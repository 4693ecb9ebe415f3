#include <QLabel>

#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

class TQtLabelPeer final : public TQtControlPeer<TLabelPeer, QLabel> {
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
};

}  // namespace

std::unique_ptr<TLabelPeer> NewQtLabel(QWidget& window) { return std::make_unique<TQtLabelPeer>(window); }

}  // namespace Quorvane

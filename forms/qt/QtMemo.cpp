#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "forms/qt/QtControlPeer.h"
#include "forms/qt/QtControls.h"

namespace Quorvane {

namespace {

// Appending costs the same however long the text has grown: QPlainTextEdit
// lays out only the new line.
class TQtMemoPeer final : public TQtControlPeer<TMemoPeer, QPlainTextEdit> {
 public:
  explicit TQtMemoPeer(QWidget& window) : TQtControlPeer(window) {
    Native().setFocusPolicy(Qt::StrongFocus);
    // Tab and Shift+Tab leave the memo for the next control instead of typing.
    Native().setTabChangesFocus(true);
  }

  void AddLine(std::string_view line, int lineCount) override {
    QTextCursor end(Native().document());
    end.movePosition(QTextCursor::End);
    if (lineCount > 0) end.insertBlock();
    end.insertText(QStringFromText(line));
    if (!FUpdating) ScrollToEnd();
  }

  void BeginUpdate() override {
    FUpdating = true;
    Native().setUpdatesEnabled(false);
  }

  void EndUpdate() override {
    FUpdating = false;
    Native().setUpdatesEnabled(true);
    ScrollToEnd();
  }

  void Clear() override { Native().clear(); }

  std::string Line(int index) const override {
    return TextFromQString(Native().document()->findBlockByNumber(index).text());
  }

  void SetReadOnly(bool readOnly) override {
    Native().setReadOnly(readOnly);
    if (readOnly) Native().setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Only the program writes a read-only memo: an undo history of its lines
    // would grow with the log and serve no one.
    Native().document()->setUndoRedoEnabled(!readOnly);
  }

  void SetScrollBars(bool horizontal, bool vertical) override {
    Native().setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Native().setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

  void SetWordWrap(bool wordWrap) override {
    Native().setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }

 private:
  void ScrollToEnd() {
    QScrollBar& scrollBar = *Native().verticalScrollBar();
    scrollBar.setValue(scrollBar.maximum());
  }

  bool FUpdating = false;
};

}  // namespace

std::unique_ptr<TMemoPeer> NewQtMemo(QWidget& window) { return std::make_unique<TQtMemoPeer>(window); }

}  // namespace Quorvane

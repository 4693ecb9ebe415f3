#include "forms/qt/QtMemoAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

#include "forms/qt/QtAccessibleWidget.h"

namespace Quorvane {

namespace {

class TMemoAccessible final : public TQtAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TMemoAccessible(QPlainTextEdit& memo) : TQtAccessibleWidget(&memo, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : TQtAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = TQtAccessibleWidget::state();
    state.readOnly = Memo().isReadOnly();
    state.editable = !Memo().isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  // The viewport and the scroll bars' frames are the box's own parts.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  // One selection at most: the memo's.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    const QTextCursor cursor = Memo().textCursor();
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return Memo().textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Memo().textCursor();
    cursor.clearSelection();
    Memo().setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Memo().textCursor();
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    Memo().setTextCursor(cursor);
  }

  int cursorPosition() const override { return Memo().textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Memo().textCursor();
    cursor.setPosition(Clamped(position));
    Memo().setTextCursor(cursor);
  }

  // A line break between blocks reads as "\n", not as the paragraph separator Qt's cursor gives.
  QString text(int startOffset, int endOffset) const override {
    QTextCursor cursor(Memo().document());
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }

  int characterCount() const override { return Memo().document()->characterCount() - 1; }

  // Lines are the lines shown; other boundaries are Qt's, found in the
  // text. A line's offsets run to the next line's start, its line break
  // included, as the line boundary has it; its text leaves the break out
  // (LineAt).
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    return LineAt(Clamped(offset), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    int start = 0;
    int end = 0;
    LineAt(Clamped(offset), &start, &end);
    if (start == 0) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return LineAt(start - 1, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    if (boundary != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    int start = 0;
    int end = 0;
    LineAt(Clamped(offset), &start, &end);
    if (end >= characterCount()) {
      *startOffset = *endOffset = -1;
      return {};
    }
    return LineAt(end, startOffset, endOffset);
  }

  // In screen pixels, where the character is shown: its line follows the
  // first line shown by as many line heights as there are lines between
  // them (the memo's own cursor rectangle gives every line beyond two
  // boxes' heights one place), cut to the box's view. A character scrolled
  // out of view is shown nowhere: it stands on no pixel, a point two
  // pixels clear of the window (whose corner may be a pixel off,
  // QtAccessibleWidget.cpp), above it or below it as the character is to
  // the view, so that a review of the window, which keeps to the window,
  // meets none of it, and a search for the first line shown still finds
  // the places in order.
  QRect characterRect(int offset) const override {
    QTextCursor cursor(Memo().document());
    cursor.setPosition(Clamped(offset));
    const QTextLine line = LineOf(cursor);
    if (!line.isValid()) return {};
    QTextCursor top = Memo().cursorForPosition(QPoint(0, 0));
    const QTextLine topLine = LineOf(top);
    top.setPosition(top.block().position() + topLine.textStart());
    const int lines = LineNumber(cursor, line) - LineNumber(top, topLine);
    const int y = Memo().cursorRect(top).top() + qRound(lines * line.height());
    const int x = Memo().cursorRect(cursor).left();
    int width = Memo().fontMetrics().averageCharWidth();
    if (!cursor.atBlockEnd()) {
      cursor.movePosition(QTextCursor::NextCharacter);
      if (LineOf(cursor).lineNumber() == line.lineNumber()) width = Memo().cursorRect(cursor).left() - x;
    }
    const QWidget& view = *Memo().viewport();
    const QRect shown = QRect(x, y, width, qRound(line.height())).intersected(view.rect());
    if (!shown.isEmpty()) return ScreenPixels(view, shown);
    const QRect window = ScreenPixels(*view.window(), view.window()->rect());
    return {ScreenPixels(view, QRect(x, 0, 0, 0)).x(), y < 0 ? window.top() - 2 : window.bottom() + 3, 0, 0};
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inViewport = WidgetPoint(*Memo().viewport(), point);
    if (!Memo().viewport()->rect().contains(inViewport)) return -1;
    return Memo().cursorForPosition(inViewport).position();
  }

  void scrollToSubstring(int startIndex, int) override {
    setCursorPosition(Clamped(startIndex));
    Memo().ensureCursorVisible();
  }

  // Every line in the memo's one font.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QPlainTextEdit& Memo() const { return static_cast<QPlainTextEdit&>(*widget()); }

  int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

  // The shown line of the cursor's block that holds it, its block laid out first.
  QTextLine LineOf(const QTextCursor& cursor) const {
    static_cast<void>(Memo().document()->documentLayout()->blockBoundingRect(cursor.block()));
    return cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
  }

  // Its number among all the memo's shown lines.
  static int LineNumber(const QTextCursor& cursor, const QTextLine& line) {
    return cursor.block().firstLineNumber() + line.lineNumber();
  }

  // The line shown at offset: its offsets with the line break that ends
  // it, its text without. Qt's bridge (6.4) gives a range's extents from
  // its start through the character at its end offset, so a reader that
  // takes a line's range from its text, as a review does, gets the line's
  // own row, the break included, and not the next line's first character
  // as well: a line scrolled out just above the view would otherwise take
  // the place of the first line shown.
  QString LineAt(int offset, int* startOffset, int* endOffset) const {
    QTextCursor cursor(Memo().document());
    cursor.setPosition(offset);
    const QTextBlock block = cursor.block();
    const QTextLine line = LineOf(cursor);
    const bool lastInBlock = !line.isValid() || line.lineNumber() == block.layout()->lineCount() - 1;
    *startOffset = block.position() + (line.isValid() ? line.textStart() : 0);
    *endOffset = lastInBlock ? std::min(block.position() + block.length(), characterCount())
                             : block.position() + line.textStart() + line.textLength();
    QString shown = text(*startOffset, *endOffset);
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown;
  }
};

}  // namespace

QAccessibleInterface* NewMemoAccessible(QPlainTextEdit& memo) { return new TMemoAccessible(memo); }

}  // namespace Quorvane

#include "forms/Memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <array>

#include "forms/DisplayText.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> ScrollBarChoices = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

constexpr TPropertyInfo Properties[] = {
    Published<&TMemo::SetReadOnly>("ReadOnly"),
    Published<&TMemo::SetScrollBars>("ScrollBars", ScrollBarChoices),
    Published<&TMemo::SetWordWrap>("WordWrap"),
};

}  // namespace

void TMemoLines::Add(std::string_view line) {
  QTextCursor end(FEdit.document());
  end.movePosition(QTextCursor::End);
  if (FCount > 0) end.insertBlock();
  end.insertText(DisplayText(line));
  ++FCount;
  QScrollBar& scrollBar = *FEdit.verticalScrollBar();
  scrollBar.setValue(scrollBar.maximum());
}

void TMemoLines::Clear() {
  FEdit.clear();
  FCount = 0;
}

std::string TMemoLines::operator[](int index) const {
  return SystemText(FEdit.document()->findBlockByNumber(index).text());
}

const TClassInfo TMemo::ClassInfo{"TMemo", &TControl::ClassInfo, &CreateComponent<TMemo>, Properties};

TMemo::TMemo(TComponent* owner)
    : TControl(owner, std::make_unique<QPlainTextEdit>(ParentWidgetOf(owner))), FLines(Edit()) {
  Edit().setFocusPolicy(Qt::StrongFocus);
  // Tab and Shift+Tab leave the memo for the next control instead of typing.
  Edit().setTabChangesFocus(true);
}

QPlainTextEdit& TMemo::Edit() const { return static_cast<QPlainTextEdit&>(Widget()); }

void TMemo::SetReadOnly(bool readOnly) {
  Edit().setReadOnly(readOnly);
  if (readOnly) Edit().setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Only the program writes a read-only memo: an undo history of its lines
  // would grow with the log and serve no one.
  Edit().document()->setUndoRedoEnabled(!readOnly);
}

void TMemo::SetScrollBars(TIdentifier scrollBars) {
  const bool horizontal = scrollBars.Name == "ssHorizontal" || scrollBars.Name == "ssBoth";
  const bool vertical = scrollBars.Name == "ssVertical" || scrollBars.Name == "ssBoth";
  Edit().setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Edit().setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool wordWrap) {
  Edit().setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

}  // namespace Quorvane

// TMemo: a box of text lines, here the log. Its Lines are appended at the
// end (the box then scrolls to the newest line), read and cleared by the
// program; read-only, a person can still select and copy them.
#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

#include "forms/Control.h"

namespace Quorvane {

// The lines of a memo. Appending costs the same however long the text has
// grown: QPlainTextEdit lays out only the new line.
class TMemoLines {
 public:
  explicit TMemoLines(QPlainTextEdit& edit) : FEdit(edit) {}

  // Appends a line, which holds no line break, and shows it.
  void Add(std::string_view line);
  void Clear();
  int Count() const { return FCount; }
  // The line at index, from 0 to Count() - 1.
  std::string operator[](int index) const;

 private:
  QPlainTextEdit& FEdit;
  // Kept apart from the document's blocks: an empty document holds one
  // empty block, which is no line.
  int FCount = 0;
};

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner);

  TMemoLines& Lines() { return FLines; }

  // Read-only still lets a person select with mouse and keys and copy.
  void SetReadOnly(bool readOnly);
  // ssNone, ssHorizontal, ssVertical or ssBoth: the scroll bars shown, always.
  void SetScrollBars(TIdentifier scrollBars);
  void SetWordWrap(bool wordWrap);

  static const TClassInfo ClassInfo;

 private:
  QPlainTextEdit& Edit() const;

  TMemoLines FLines;
};

}  // namespace Quorvane

// TMemo: a box of text lines, here the log. Its Lines are appended at the
// end (the box then scrolls to the newest line), read and cleared by the
// program; read-only, a person can still select and copy them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"

namespace Quorvane {

class TMemoPeer;

// The lines of a memo, held by its native control.
class TMemoLines {
 public:
  explicit TMemoLines(TMemoPeer& peer) : FPeer(peer) {}

  // Appends a line, which holds no line break, and shows it.
  void Add(std::string_view line);
  void Clear();
  int Count() const { return FCount; }
  // The line at index, from 0 to Count() - 1.
  std::string operator[](int index) const;

  // Between BeginUpdate and the EndUpdate that matches it, Add only keeps
  // the line: nothing reaches the native control, which is neither
  // scrolled nor painted, until the end hands it every line at once and
  // shows the last. A command that measures time between its lines so
  // measures nothing of the drawing.
  void BeginUpdate();
  void EndUpdate();

 private:
  TMemoPeer& FPeer;
  int FUpdateCount = 0;
  std::vector<std::string> FPending;  // added during the update, after the native control's lines
  // Counted here: a native text box shows no lines and one empty line alike.
  int FCount = 0;
};

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner);

  TMemoLines& Lines() { return FLines; }
  const TMemoLines& Lines() const { return FLines; }

  // Read-only still lets a person select with mouse and keys and copy.
  void SetReadOnly(bool readOnly);
  // ssNone, ssHorizontal, ssVertical or ssBoth: the scroll bars shown, always.
  void SetScrollBars(TIdentifier scrollBars);
  void SetWordWrap(bool wordWrap);

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 private:
  TMemoPeer& MemoPeer();

  TMemoLines FLines;
};

}  // namespace Quorvane

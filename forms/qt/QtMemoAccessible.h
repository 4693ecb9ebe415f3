// The memo to assistive tools: a read-only text of lines whose text
// interface places every line where it stands on the screen, so that a
// screen reader's review meets the log line by line. Qt's own interface
// for a QPlainTextEdit gives every line the place of the first one shown,
// and lists the scroll area's viewport and scroll bar frames as unnamed
// fillers; this one has no children.
#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

namespace Quorvane {

QAccessibleInterface* NewMemoAccessible(QPlainTextEdit& memo);

}  // namespace Quorvane

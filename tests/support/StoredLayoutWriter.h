// A parsed stored layout written back as text in the layout grammar, for
// the round trips of the tests and of the layout fuzz target: a layout the
// reader accepted, written and read again, must come back as it was.
#pragma once

#include <string>

#include "forms/StoredLayout.h"

namespace Quorvane::Testing {

// The layout as text, each block and property on the line it was read from
// (blank lines fill the gaps), or on the next line where that one is taken,
// so that reading the text back gives the same lines. A name or value that
// the grammar cannot hold (an identifier with a blank, an integer spelt
// "1x", a string with a line break) throws std::invalid_argument.
std::string WriteStoredLayout(const TStoredLayout& layout);

// The same components, properties, values and lines; the origins may differ.
bool SameStoredLayout(const TStoredLayout& a, const TStoredLayout& b);

}  // namespace Quorvane::Testing

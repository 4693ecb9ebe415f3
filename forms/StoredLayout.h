// The stored layout of a form, as text and parsed. A layout is a list of
// blocks, one per component in the order they are created; the first block
// is the window itself, named by the form's class:
//
//   # A comment runs from "#" to the end of its line.
//   TFormMain FormMain {
//     Caption = "Quorvane"
//     Width = 360
//     OnCreate = @FormCreate
//   }
//   TLabel Label1 {
//     Left = 32
//     AutoSize = true
//   }
//
// A block opens with its class, its component name and "{" on one line and
// closes with "}" alone on a line. In between stands one property a line,
// `Name = value`, where the spelling of the value gives its type: integers
// (-12), decimals (0.00083809651519469, 1E-3), "strings" (with \" and \\ the
// only escapes), true and false, identifiers (clBtnFace), sets of
// identifiers ([akLeft, akTop], or [] for none) and handler names
// (@btnStartClick, a method of the form's class). The text is ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

enum class TStoredValueKind { Integer, Decimal, String, Boolean, Identifier, Set, Handler };

// "an integer", "a string", ...: for messages.
std::string_view KindName(TStoredValueKind kind);

struct TStoredValue {
  TStoredValueKind Kind = TStoredValueKind::Integer;
  // A number's spelling, a string's characters, an identifier or a handler name.
  std::string Text;
  bool Boolean = false;
  std::vector<std::string> Items;  // a set's identifiers, in stored order
};

struct TStoredProperty {
  std::string Name;
  TStoredValue Value;
  int Line = 0;
};

struct TStoredComponent {
  std::string ClassName;
  std::string Name;
  int Line = 0;
  std::vector<TStoredProperty> Properties;  // in stored order
};

struct TStoredLayout {
  std::string Origin;                        // what messages call the layout: "stored layout of TFormMain"
  std::vector<TStoredComponent> Components;  // the window first, so never empty; then its components in stored order
};

// Parses the text; malformed text, and a text without a block, throws
// TLayoutError naming the line. Only the form is checked here: classes,
// properties and values are the loader's.
TStoredLayout ParseStoredLayout(std::string_view text, std::string origin);

}  // namespace Quorvane

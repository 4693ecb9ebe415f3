#include "forms/StoredLayout.h"

#include <algorithm>

#include "forms/LayoutError.h"

namespace Quorvane {

namespace {

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one line of a layout from left to right; every failure names the line.
class TLineReader {
 public:
  TLineReader(std::string_view line, const std::string& origin, int number)
      : FLine(line), FOrigin(origin), FNumber(number) {}

  [[noreturn]] void Fail(std::string_view what) const { throw TLayoutError(FOrigin, FNumber, what); }

  void SkipBlanks() {
    while (FPosition < FLine.size() && IsBlank(FLine[FPosition])) ++FPosition;
  }

  // At the end of the line or of its code, before a comment.
  bool AtEnd() {
    SkipBlanks();
    return FPosition == FLine.size() || FLine[FPosition] == '#';
  }

  bool Peek(char c) {
    SkipBlanks();
    return FPosition < FLine.size() && FLine[FPosition] == c;
  }

  bool Accept(char c) {
    if (!Peek(c)) return false;
    ++FPosition;
    return true;
  }

  void Expect(char c, std::string_view what) {
    if (!Accept(c)) Fail(what);
  }

  void ExpectEnd(std::string_view what) {
    if (!AtEnd()) Fail(std::string(what) + ", not " + Quoted(Rest()));
  }

  // An identifier, or "" when none starts here.
  std::string Identifier() {
    SkipBlanks();
    const std::size_t start = FPosition;
    if (FPosition < FLine.size() && IsIdentifierStart(FLine[FPosition])) {
      while (FPosition < FLine.size() && IsIdentifierPart(FLine[FPosition])) ++FPosition;
    }
    return std::string(FLine.substr(start, FPosition - start));
  }

  std::string ExpectIdentifier(std::string_view what) {
    std::string name = Identifier();
    if (name.empty()) Fail(what);
    return name;
  }

  TStoredValue Value() {
    SkipBlanks();
    if (AtEnd()) Fail("a value is missing after \"=\"");
    const char first = FLine[FPosition];
    if (first == '"') return String();
    if (first == '[') return Set();
    if (first == '@') return Handler();
    if (first == '-' || IsDigit(first)) return Number();
    if (IsIdentifierStart(first)) {
      TStoredValue value;
      value.Text = Identifier();
      if (value.Text == "true" || value.Text == "false") {
        value.Kind = TStoredValueKind::Boolean;
        value.Boolean = value.Text == "true";
      } else {
        value.Kind = TStoredValueKind::Identifier;
      }
      return value;
    }
    Fail(Quoted(Rest()) + " is not a value");
  }

 private:
  std::string_view Rest() const {
    std::string_view rest = FLine.substr(FPosition);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    return rest;
  }

  TStoredValue String() {
    TStoredValue value{TStoredValueKind::String, {}, false, {}};
    ++FPosition;  // the opening quote
    for (;;) {
      if (FPosition == FLine.size()) Fail("the string is not closed on its line");
      const char c = FLine[FPosition++];
      if (c == '"') return value;
      if (c == '\\') {
        if (FPosition == FLine.size() || (FLine[FPosition] != '"' && FLine[FPosition] != '\\'))
          Fail("a string may escape only \\\" and \\\\");
        value.Text += FLine[FPosition++];
      } else {
        value.Text += c;
      }
    }
  }

  TStoredValue Set() {
    TStoredValue value{TStoredValueKind::Set, {}, false, {}};
    ++FPosition;  // "["
    if (Accept(']')) return value;
    do {
      value.Items.push_back(ExpectIdentifier("a set holds identifiers separated by \",\""));
    } while (Accept(','));
    Expect(']', "a set is closed by \"]\"");
    return value;
  }

  TStoredValue Handler() {
    ++FPosition;  // "@"
    if (FPosition == FLine.size() || !IsIdentifierStart(FLine[FPosition]))
      Fail("\"@\" is followed by a handler's name");
    return TStoredValue{TStoredValueKind::Handler, Identifier(), false, {}};
  }

  // -?digits[.digits][(e|E)[+-]digits], ended by a blank, ",", "]" or "#".
  TStoredValue Number() {
    const std::size_t start = FPosition;
    bool decimal = false;
    auto digits = [this] {
      const std::size_t from = FPosition;
      while (FPosition < FLine.size() && IsDigit(FLine[FPosition])) ++FPosition;
      return FPosition > from;
    };
    if (FLine[FPosition] == '-') ++FPosition;
    bool wellFormed = digits();
    if (wellFormed && FPosition < FLine.size() && FLine[FPosition] == '.') {
      ++FPosition;
      decimal = true;
      wellFormed = digits();
    }
    if (wellFormed && FPosition < FLine.size() && (FLine[FPosition] == 'e' || FLine[FPosition] == 'E')) {
      ++FPosition;
      decimal = true;
      if (FPosition < FLine.size() && (FLine[FPosition] == '+' || FLine[FPosition] == '-')) ++FPosition;
      wellFormed = digits();
    }
    const bool ended = FPosition == FLine.size() || IsBlank(FLine[FPosition]) || FLine[FPosition] == ',' ||
                       FLine[FPosition] == ']' || FLine[FPosition] == '#';
    if (!wellFormed || !ended) {
      while (FPosition < FLine.size() && !IsBlank(FLine[FPosition])) ++FPosition;
      Fail(Quoted(FLine.substr(start, FPosition - start)) + " is not a number");
    }
    return TStoredValue{decimal ? TStoredValueKind::Decimal : TStoredValueKind::Integer,
                        std::string(FLine.substr(start, FPosition - start)),
                        false,
                        {}};
  }

  std::string_view FLine;
  const std::string& FOrigin;
  int FNumber;
  std::size_t FPosition = 0;
};

}  // namespace

std::string_view KindName(TStoredValueKind kind) {
  switch (kind) {
    case TStoredValueKind::Integer: return "an integer";
    case TStoredValueKind::Decimal: return "a decimal number";
    case TStoredValueKind::String: return "a string";
    case TStoredValueKind::Boolean: return "true or false";
    case TStoredValueKind::Identifier: return "an identifier";
    case TStoredValueKind::Set: return "a set";
    case TStoredValueKind::Handler: return "a handler";
  }
  return "a value";
}

TStoredLayout ParseStoredLayout(std::string_view text, std::string origin) {
  TStoredLayout layout{std::move(origin), {}};
  TStoredComponent* open = nullptr;  // the block being read
  int number = 0;
  while (!text.empty() || number == 0) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    TLineReader reader(line, layout.Origin, ++number);

    if (std::any_of(line.begin(), line.end(), [](char c) { return !IsBlank(c) && (c < ' ' || c > '~'); }))
      reader.Fail("the layout is printable ASCII text; this line holds another character");
    if (reader.AtEnd()) continue;

    if (open == nullptr) {
      TStoredComponent component;
      component.Line = number;
      component.ClassName = reader.ExpectIdentifier("a block opens with \"<class> <name> {\"");
      component.Name = reader.ExpectIdentifier("a block opens with \"<class> <name> {\"");
      reader.Expect('{', "a block opens with \"<class> <name> {\"");
      reader.ExpectEnd("a block's first line ends after \"{\"");
      for (const TStoredComponent& earlier : layout.Components) {
        if (earlier.Name == component.Name)
          reader.Fail("the name " + Quoted(component.Name) + " is taken by the block on line " +
                      std::to_string(earlier.Line));
      }
      layout.Components.push_back(std::move(component));
      open = &layout.Components.back();
      continue;
    }

    if (reader.Accept('}')) {
      reader.ExpectEnd("\"}\" stands alone on its line");
      open = nullptr;
      continue;
    }
    TStoredProperty property;
    property.Line = number;
    property.Name = reader.ExpectIdentifier("expected \"Name = value\" or the \"}\" that closes " + open->Name);
    reader.Expect('=', "expected \"=\" after \"" + property.Name + "\"");
    property.Value = reader.Value();
    reader.ExpectEnd("one value a line");
    for (const TStoredProperty& earlier : open->Properties) {
      if (earlier.Name == property.Name)
        reader.Fail(property.Name + " of " + open->Name + " is set twice (first on line " +
                    std::to_string(earlier.Line) + ")");
    }
    open->Properties.push_back(std::move(property));
  }
  if (open != nullptr)
    throw TLayoutError(layout.Origin, open->Line, "the block of " + open->Name + " is not closed by \"}\"");
  if (layout.Components.empty())
    throw TLayoutError(layout.Origin, number, "the layout holds no block; its first block is the window");
  return layout;
}

}  // namespace Quorvane

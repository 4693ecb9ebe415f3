#include "tests/support/StoredLayoutWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Quorvane::Testing {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsIdentifier(std::string_view text) {
  if (text.empty() || !IsIdentifierStart(text.front())) return false;
  for (const char c : text) {
    if (!IsIdentifierStart(c) && !IsDigit(c)) return false;
  }
  return true;
}

// Takes the digits at the front of text; false when there are none.
bool TakeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  text.remove_prefix(count);
  return count > 0;
}

// -?digits[.digits][(e|E)[+-]digits]: an integer has neither the point nor
// the exponent, a decimal one of them at least.
bool IsNumber(std::string_view text, bool decimal) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (!TakeDigits(text)) return false;
  bool fraction = false;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    if (!TakeDigits(text)) return false;
    fraction = true;
  }
  bool exponent = false;
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (!TakeDigits(text)) return false;
    exponent = true;
  }
  return text.empty() && (fraction || exponent) == decimal;
}

std::string Require(bool holds, const std::string& text, std::string_view what) {
  if (!holds) throw std::invalid_argument("the layout grammar has no " + std::string(what) + " \"" + text + "\"");
  return text;
}

std::string Name(const std::string& name) { return Require(IsIdentifier(name), name, "name"); }

std::string Spelling(const TStoredValue& value) {
  switch (value.Kind) {
    case TStoredValueKind::Integer: return Require(IsNumber(value.Text, false), value.Text, "integer");
    case TStoredValueKind::Decimal: return Require(IsNumber(value.Text, true), value.Text, "decimal number");
    case TStoredValueKind::String: {
      std::string quoted = "\"";
      for (const char c : value.Text) {
        Require((c >= ' ' && c <= '~') || c == '\t' || c == '\r', value.Text, "string");
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
      }
      return quoted + '"';
    }
    case TStoredValueKind::Boolean: return value.Boolean ? "true" : "false";
    case TStoredValueKind::Identifier:
      // true and false would read back as the Boolean values.
      return Require(IsIdentifier(value.Text) && value.Text != "true" && value.Text != "false", value.Text,
                     "identifier");
    case TStoredValueKind::Set: {
      std::string set = "[";
      for (const std::string& item : value.Items) set += (set.size() > 1 ? ", " : "") + Name(item);
      return set + "]";
    }
    case TStoredValueKind::Handler: return std::string("@").append(Name(value.Text));
  }
  throw std::invalid_argument("a stored value of no kind the layout grammar has");
}

// The text so far, line by line.
class TLines {
 public:
  // Writes line on the line numbered wanted, or on the next free one.
  void Write(int wanted, const std::string& line) {
    for (; FCount + 1 < wanted; ++FCount) FText += '\n';
    FText += line + '\n';
    ++FCount;
  }

  const std::string& Text() const { return FText; }

 private:
  std::string FText;
  int FCount = 0;
};

bool SameValue(const TStoredValue& a, const TStoredValue& b) {
  return a.Kind == b.Kind && a.Text == b.Text && a.Boolean == b.Boolean && a.Items == b.Items;
}

bool SameProperty(const TStoredProperty& a, const TStoredProperty& b) {
  return a.Name == b.Name && a.Line == b.Line && SameValue(a.Value, b.Value);
}

bool SameComponent(const TStoredComponent& a, const TStoredComponent& b) {
  return a.ClassName == b.ClassName && a.Name == b.Name && a.Line == b.Line &&
         std::equal(a.Properties.begin(), a.Properties.end(), b.Properties.begin(), b.Properties.end(), SameProperty);
}

}  // namespace

std::string WriteStoredLayout(const TStoredLayout& layout) {
  TLines lines;
  for (const TStoredComponent& component : layout.Components) {
    lines.Write(component.Line, Name(component.ClassName) + " " + Name(component.Name) + " {");
    for (const TStoredProperty& property : component.Properties)
      lines.Write(property.Line, "  " + Name(property.Name) + " = " + Spelling(property.Value));
    lines.Write(0, "}");
  }
  return lines.Text();
}

bool SameStoredLayout(const TStoredLayout& a, const TStoredLayout& b) {
  return std::equal(a.Components.begin(), a.Components.end(), b.Components.begin(), b.Components.end(), SameComponent);
}

}  // namespace Quorvane::Testing

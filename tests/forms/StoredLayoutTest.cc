// The stored layout's text as the reader reads it: every way a text can be
// malformed, each in the smallest text that shows it, and layouts written
// back in the grammar and read again.
#include "forms/StoredLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/LayoutError.h"
#include "tests/support/StoredLayoutWriter.h"
#include "window/main.layout.h"

namespace Quorvane::Testing {
namespace {

// The message the reader stops with, or "" when it reads the text.
std::string ReadFailure(std::string_view text) {
  try {
    ParseStoredLayout(text, "probe");
  } catch (const TLayoutError& error) {
    return error.what();
  }
  return "";
}

TEST(StoredLayout, StopsAtMalformedTextNamingItsLine) {
  struct TRow {
    const char* Name;
    std::string_view Text;
    const char* Message;
  };
  const TRow rows[] = {
      {"a control character", "A B {\n  Caption = \"\x01\"\n}\n",
       "line 2: the layout is printable ASCII text; this line holds another character"},
      {"a byte beyond ASCII", "\xC3\xA9",
       "line 1: the layout is printable ASCII text; this line holds another character"},
      {"a block without its class", "{\n", "line 1: a block opens with \"<class> <name> {\""},
      {"a block without its name", "A {\n", "line 1: a block opens with \"<class> <name> {\""},
      {"a block without its brace", "A B\n", "line 1: a block opens with \"<class> <name> {\""},
      {"a closing brace outside a block", "A B {\n}\n}\n", "line 3: a block opens with \"<class> <name> {\""},
      {"more after the opening brace", "A B { C\n", "line 1: a block's first line ends after \"{\", not \"C\""},
      {"a name taken twice", "A B {\n}\nC B {\n}\n", "line 3: the name \"B\" is taken by the block on line 1"},
      {"more after the closing brace", "A B {\n} # a comment may follow\nC D {\n} }\n",
       "line 4: \"}\" stands alone on its line, not \"}\""},
      {"a property without its name", "A B {\n  = 1\n", "line 2: expected \"Name = value\" or the \"}\" that closes B"},
      {"a property without \"=\"", "A B {\n  Left 1\n", "line 2: expected \"=\" after \"Left\""},
      {"a property without its value", "A B {\n  Left = # none\n", "line 2: a value is missing after \"=\""},
      {"a value of no kind", "A B {\n  Left = ?1\n", "line 2: \"?1\" is not a value"},
      {"two values", "A B {\n  Left = 1 2\n", "line 2: one value a line, not \"2\""},
      {"a property set twice", "A B {\n  Left = 1\n\n  Left = 1\n", "line 4: Left of B is set twice (first on line 2)"},
      {"a string not closed", "A B {\n  Caption = \"a\n\"\n", "line 2: the string is not closed on its line"},
      {"an escape of another character", "A B {\n  Caption = \"\\n\"\n",
       "line 2: a string may escape only \\\" and \\\\"},
      {"an escape at the end of the line", "A B {\n  Caption = \"\\", "line 2: a string may escape only \\\" and \\\\"},
      {"a set item that is no identifier", "A B {\n  Anchors = [akLeft, 1]\n",
       "line 2: a set holds identifiers separated by \",\""},
      {"a set ending in a comma", "A B {\n  Anchors = [akLeft,]\n",
       "line 2: a set holds identifiers separated by \",\""},
      {"a set not closed", "A B {\n  Anchors = [akLeft akTop]\n", "line 2: a set is closed by \"]\""},
      {"a handler without its name", "A B {\n  OnClick = @ btnClick\n",
       "line 2: \"@\" is followed by a handler's name"},
      {"a minus alone", "A B {\n  Left = -\n", "line 2: \"-\" is not a number"},
      {"a point without digits after it", "A B {\n  Left = 1.\n", "line 2: \"1.\" is not a number"},
      {"an exponent without digits", "A B {\n  Left = 1e+\n", "line 2: \"1e+\" is not a number"},
      {"a number run into a name", "A B {\n  Left = 12px wide\n", "line 2: \"12px\" is not a number"},
      {"a block not closed", "A B {\n  Left = 1\n", "line 1: the block of B is not closed by \"}\""},
      {"an empty text", "", "line 1: the layout holds no block; its first block is the window"},
      {"comments alone", "# only\n\n", "line 2: the layout holds no block; its first block is the window"},
  };
  for (const TRow& row : rows) EXPECT_EQ(ReadFailure(row.Text), std::string("probe, ") + row.Message) << row.Name;
}

// Every kind of value, with comments, blank lines and blanks the reader
// passes over, and escapes.
constexpr std::string_view EveryKind =
    "# A probe.\n"
    "TProbe Probe {\n"
    "\tCaption=\"Say \\\"hi\\\" \\\\ # not a comment\"   # a comment\n"
    "\n"
    "  Left = -12\n"
    "  Rate = 2.5E-3\r\n"
    "  Shown = true\n"
    "  Hidden = false\n"
    "  Color = clBtnFace\n"
    "  Anchors = [ akLeft ,akTop ]\n"
    "  Icons = []\n"
    "  OnCreate = @FormCreate\n"
    "}\n"
    "\n"
    "TLabel Label1 {\n"
    "}\n";

TEST(StoredLayout, WrittenBackEachValueKeepsItsKindAndLine) {
  const TStoredLayout read = ParseStoredLayout(EveryKind, "probe");
  const std::string written = WriteStoredLayout(read);
  EXPECT_EQ(written,
            "\n"
            "TProbe Probe {\n"
            "  Caption = \"Say \\\"hi\\\" \\\\ # not a comment\"\n"
            "\n"
            "  Left = -12\n"
            "  Rate = 2.5E-3\n"
            "  Shown = true\n"
            "  Hidden = false\n"
            "  Color = clBtnFace\n"
            "  Anchors = [akLeft, akTop]\n"
            "  Icons = []\n"
            "  OnCreate = @FormCreate\n"
            "}\n"
            "\n"
            "TLabel Label1 {\n"
            "}\n");
  EXPECT_TRUE(SameStoredLayout(ParseStoredLayout(written, "written"), read));
}

TEST(StoredLayout, TheMainWindowsLayoutComesBackAsItWasRead) {
  const TStoredLayout read = ParseStoredLayout(std::string_view(MainLayout, sizeof MainLayout - 1), "main");
  ASSERT_GT(read.Components.size(), 10u);
  EXPECT_TRUE(SameStoredLayout(ParseStoredLayout(WriteStoredLayout(read), "written"), read));
}

// A layout made by hand can hold what no text spells; the writer refuses it
// rather than write a text that reads back as something else.
TEST(StoredLayout, TheWriterRefusesWhatTheGrammarCannotSay) {
  auto withValue = [](TStoredValueKind kind, std::string text, std::vector<std::string> items = {}) {
    TStoredLayout layout;
    layout.Components.push_back(
        {"TProbe", "Probe", 1, {{"Value", {kind, std::move(text), false, std::move(items)}, 2}}});
    return layout;
  };
  const struct {
    const char* Name;
    TStoredLayout Layout;
  } rows[] = {
      {"a class name with a blank", {"", {{"T Probe", "Probe", 1, {}}}}},
      {"a property name starting with a digit",
       {"", {{"TProbe", "Probe", 1, {{"1st", {TStoredValueKind::Integer, "1", false, {}}, 2}}}}}},
      {"an integer with a point", withValue(TStoredValueKind::Integer, "1.5")},
      {"a decimal without point or exponent", withValue(TStoredValueKind::Decimal, "15")},
      {"a decimal with letters", withValue(TStoredValueKind::Decimal, "1.5x")},
      {"a string with a line break", withValue(TStoredValueKind::String, "a\nb")},
      {"an identifier spelt like a Boolean", withValue(TStoredValueKind::Identifier, "true")},
      {"a set item with a dash", withValue(TStoredValueKind::Set, "", {"ak-Left"})},
      {"a handler without a name", withValue(TStoredValueKind::Handler, "")},
  };
  for (const auto& row : rows) EXPECT_THROW(WriteStoredLayout(row.Layout), std::invalid_argument) << row.Name;
}

}  // namespace
}  // namespace Quorvane::Testing

// Building forms from layouts that the tests write: the order of building,
// typed values and handlers bound by name, and the message that stops a
// layout which cannot be built.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/LayoutError.h"
#include "platform/ClassRegistry.h"
#include "tests/window/WindowTestSupport.h"

namespace Quorvane::Testing {
namespace {

// What the probes saw happen, in order.
std::vector<std::string> BuildLog;

// A component that tells when it is created and when its Mark is set.
class TOrderProbe : public TComponent {
 public:
  // The constructor is handed only the owner, so this entry carries no name; the name first shows
  // in the entry that SetMark adds.
  explicit TOrderProbe(TComponent* owner) : TComponent(owner) { BuildLog.push_back("created"); }
  // Logging the name together with the value shows that the component was already named when its
  // property was set, and which block the value came from.
  void SetMark(int64_t mark) { BuildLog.push_back(Name() + ".Mark = " + std::to_string(mark)); }
  static const TClassInfo ClassInfo;
};

constexpr TPropertyInfo OrderProbeProperties[] = {Published<&TOrderProbe::SetMark>("Mark")};
const TClassInfo TOrderProbe::ClassInfo{"TOrderProbe", &TComponent::ClassInfo, &CreateComponent<TOrderProbe>,
                                        OrderProbeProperties};

// The form class of the tests' layouts: two handlers, no fields.
class TProbeForm : public TForm {
 public:
  using TForm::TForm;
  // The count tells how far the build had come when the handler ran: a handler called too early
  // would log fewer components than the layout has blocks after the window's.
  void FormCreate(TComponent*) { BuildLog.push_back("OnCreate with " + std::to_string(Components().size()) + " components"); }
  // The sender's name in the entry shows that the handler gets the button that was clicked, not
  // the form it is a method of.
  void ButtonClick(TComponent* sender) { BuildLog.push_back("ButtonClick from " + sender->Name()); }
  // The expected messages below name TProbeForm, both as the class the first block must have and
  // as the place where handlers are looked up.
  const TClassInfo& FormClass() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;
};

constexpr TMethodInfo ProbeFormMethods[] = {PublishedMethod<&TProbeForm::FormCreate>("FormCreate"),
                                            PublishedMethod<&TProbeForm::ButtonClick>("ButtonClick")};
// The empty braces are the property list: the form publishes none of its own, so Caption and
// OnCreate in the layouts are reached through the parent, TForm::ClassInfo.
const TClassInfo TProbeForm::ClassInfo{"TProbeForm", &TForm::ClassInfo, &CreateComponent<TProbeForm>, {},
                                       ProbeFormMethods};

// The message a layout's build stops with, or "" when it builds.
std::string BuildFailure(TForm& form, const std::string& text, const std::string& origin) {
  // Only a layout error becomes a message. Any other exception passes through and fails the
  // calling test, so it cannot be mistaken for a refused layout.
  try {
    form.LoadLayout(text, origin);
  } catch (const TLayoutError& error) {
    return error.what();
  }
  return "";
}

std::string StoredMainLayout() {
  QFile file(QStringLiteral(":/layouts/TFormMain"));
  // Throwing here names the cause at once; an empty text would only fail later, in the searches
  // and edits made on it.
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the main window's layout is not stored");
  return file.readAll().toStdString();
}

int LineOf(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) throw std::runtime_error("no \"" + part + "\" in the layout");
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

TEST(FormBuilder, CreatesAndSetsEachComponentInStoredOrderThenRunsOnCreate) {
  RegisterClass(TOrderProbe::ClassInfo);
  // The log is shared by the whole test program, so entries from an earlier test or repeat would
  // break the exact comparison below.
  BuildLog.clear();
  TProbeForm form(nullptr);
  form.LoadLayout(
      "# Comments and blank lines are passed over.\n"
      "TProbeForm Probe {\n"
      "  Caption = \"Say \\\"hello\\\" \\\\ back\"   # after a value too\n"
      "  OnCreate = @FormCreate\n"
      "}\n"
      "\n"
      "TOrderProbe First {\n"
      "  Mark = 1\n"
      "}\n"
      "TButton Button1 {\n"
      "  Caption = \"&Go\"\n"
      "  OnClick = @ButtonClick\n"
      "}\n"
      "TOrderProbe Second {\n"
      "  Mark = -2\n"
      "}\n",
      "probe layout");
  // Each "created" is followed by its own Mark, so a component gets its values before the next one
  // is created. The button logs nothing but is the third component counted. OnCreate stands first
  // in the layout yet runs last.
  EXPECT_EQ(BuildLog,
            (std::vector<std::string>{"created", "First.Mark = 1", "created", "Second.Mark = -2", "OnCreate with 3 components"}));
  EXPECT_EQ(form.Name(), "Probe");
  EXPECT_EQ(form.Caption(), "Say \"hello\" \\ back");

  FindWidget<QPushButton>(form.Widget(), "Button1").click();
  EXPECT_EQ(BuildLog.back(), "ButtonClick from Button1");
}

TEST(FormBuilder, StopsAtWhatTheLayoutGetsWrongNamingItsLine) {
  RegisterClass(TOrderProbe::ClassInfo);
  const std::string window = "TProbeForm Probe {\n}\n";  // lines 1 and 2
  struct TRow {
    const char* Name;
    std::string Text;
    const char* Message;
  };
  const TRow rows[] = {
      {"unknown class", window + "TLable Label1 {\n}\n", "line 3: unknown class \"TLable\" for Label1"},
      {"unknown property", window + "TLabel Label1 {\n  Colour = clBtnFace\n}\n",
       "line 4: TLabel has no property \"Colour\""},
      {"unknown handler", window + "TButton Button1 {\n  OnClick = @ButtonClik\n}\n",
       "line 4: OnClick of Button1: TProbeForm has no handler \"ButtonClik\""},
      {"unknown identifier", window + "TMemo Memo1 {\n  ScrollBars = ssDiagonal\n}\n",
       "line 4: ScrollBars of Memo1 is one of ssNone, ssHorizontal, ssVertical, ssBoth, not ssDiagonal"},
      {"unknown set member", window + "TMemo Memo1 {\n  Anchors = [akLeft, akMiddle]\n}\n",
       "line 4: Anchors of Memo1 holds any of akLeft, akTop, akRight, akBottom, not akMiddle"},
      {"set member twice", window + "TMemo Memo1 {\n  Anchors = [akLeft, akLeft]\n}\n",
       "line 4: Anchors of Memo1 holds akLeft twice"},
      {"string for an integer", window + "TLabel Label1 {\n  Left = \"32\"\n}\n",
       "line 4: Left of Label1 takes an integer, not a string"},
      {"decimal for an integer", window + "TLabel Label1 {\n  Left = 32.5\n}\n",
       "line 4: Left of Label1 takes an integer, not a decimal number"},
      {"integer for a boolean", window + "TMemo Memo1 {\n  ReadOnly = 1\n}\n",
       "line 4: ReadOnly of Memo1 takes true or false, not an integer"},
      {"identifier for a handler", window + "TButton Button1 {\n  OnClick = ButtonClick\n}\n",
       "line 4: OnClick of Button1 takes a handler (@Name), not an identifier"},
      {"integer beyond 64 bits", window + "TLabel Label1 {\n  Left = 99999999999999999999\n}\n",
       "line 4: Left of Label1: 99999999999999999999 is beyond 64 bits"},
      {"extended literal out of reach", window + "TQuorvaneTimer Timer {\n  Tick = 1.0000000000000000000001\n}\n",
       "line 4: Tick of Timer: 1.0000000000000000000001 has too many digits or too large an exponent"},
      {"value the writer refuses", window + "TLabel Label1 {\n  FontHeight = 12\n}\n",
       "line 4: FontHeight of Label1: a font height is negative, the character height in pixels (-12 for 12 pixels)"},
      {"window of another class", "TForm Probe {\n}\n",
       "line 1: the first block is the window, of class TProbeForm, not \"TForm\""},
      {"no block at all", "# nothing here\n", "line 1: the layout holds no block; its first block is the window"},
      {"block without a name", window + "TLabel {\n}\n", "line 3: a block opens with \"<class> <name> {\""},
      {"block not closed", window + "TLabel Label1 {\n  Left = 1\n", "line 3: the block of Label1 is not closed by \"}\""},
      {"text after the closing brace", window + "TLabel Label1 {\n} Label2\n",
       "line 4: \"}\" stands alone on its line, not \"Label2\""},
      {"name taken", window + "TLabel Label1 {\n}\nTButton Label1 {\n}\n",
       "line 5: the name \"Label1\" is taken by the block on line 3"},
      {"property set twice", window + "TLabel Label1 {\n  Left = 1\n  Left = 2\n}\n",
       "line 5: Left of Label1 is set twice (first on line 4)"},
      {"missing \"=\"", window + "TLabel Label1 {\n  Left 32\n}\n", "line 4: expected \"=\" after \"Left\""},
      {"missing value", window + "TLabel Label1 {\n  Left =\n}\n", "line 4: a value is missing after \"=\""},
      {"two values", window + "TLabel Label1 {\n  Left = 1 2\n}\n", "line 4: one value a line, not \"2\""},
      {"malformed number", window + "TLabel Label1 {\n  Left = 12px\n}\n", "line 4: \"12px\" is not a number"},
      {"string not closed", window + "TLabel Label1 {\n  Caption = \"Label1\n}\n",
       "line 4: the string is not closed on its line"},
      {"unknown escape", window + "TLabel Label1 {\n  Caption = \"a\\n\"\n}\n",
       "line 4: a string may escape only \\\" and \\\\"},
      {"set not closed", window + "TMemo Memo1 {\n  Anchors = [akLeft, akTop\n}\n", "line 4: a set is closed by \"]\""},
      {"not ASCII", window + "TLabel Label1 {\n  Caption = \"L\xc3\xa4" "bel\"\n}\n",
       "line 4: the layout is printable ASCII text; this line holds another character"},
  };
  for (const TRow& row : rows) {
    // A new form for each row keeps whatever a stopped build had already created away from the
    // next layout.
    TProbeForm form(nullptr);
    // The origin passed to LoadLayout leads the message, followed by a comma. A layout that builds
    // after all yields "" and so fails its row.
    EXPECT_EQ(BuildFailure(form, row.Text, "probe layout"), std::string("probe layout, ") + row.Message) << row.Name;
  }
}

TEST(FormBuilder, MainLayoutNeedsEachFieldsComponentInItsClass) {
  const std::string stored = StoredMainLayout();
  {
    // The unedited layout has to build first; otherwise the failures below could not be put down
    // to the edits.
    TFormMain form(nullptr);
    EXPECT_EQ(BuildFailure(form, stored, "stored layout of TFormMain"), "") << "the stored layout builds";
  }
  struct TRow {
    const char* Name;
    std::string Text;
    std::string Message;
  };
  std::string asButton = stored;
  // The 6 characters replaced are "TLabel". The new class name adds no newline, so line numbers
  // taken from the stored text still hold. If the block is not found, replace throws
  // std::out_of_range instead of leaving the layout unedited.
  asButton.replace(asButton.find("TLabel Label1 {"), 6, "TButton");
  std::string withoutTimer = stored;
  // Erases from the timer's block to the end of the text, which removes just that component
  // because its block is the last one stored. A block added after it would vanish too.
  withoutTimer.erase(withoutTimer.find("TQuorvaneTimer QuorvaneTimer {"));
  // A component of the wrong class is reported at its own block; a missing one has no block, so
  // the message points to the window's opening line.
  const TRow rows[] = {
      {"a field's component of another class", asButton,
       "line " + std::to_string(LineOf(stored, "TLabel Label1 {")) +
           ": Label1 is a TButton, but the field Label1 of TFormMain holds a TLabel"},
      {"a field without its component", withoutTimer,
       "line " + std::to_string(LineOf(stored, "TFormMain FormMain {")) +
           ": the layout has no component for the field QuorvaneTimer of TFormMain"},
  };
  for (const TRow& row : rows) {
    TFormMain form(nullptr);
    EXPECT_EQ(BuildFailure(form, row.Text, "stored layout of TFormMain"), "stored layout of TFormMain, " + row.Message)
        << row.Name;
  }
}

}  // namespace
}  // namespace Quorvane::Testing

// Building forms from layouts that the tests write: the order of building,
// typed values and handlers bound by name, and the message that stops a
// layout which cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/FormBuilder.h"
#include "forms/Label.h"
#include "forms/LayoutError.h"
#include "forms/StoredLayout.h"
#include "platform/ClassRegistry.h"
#include "platform/ExtendedProperty.h"
#include "tests/forms/HeadlessApplication.h"

namespace Quorvane::Testing {
namespace {

// What the probes saw happen, in order.
std::vector<std::string> BuildLog;

// A component that tells when it is created and when its Mark is set.
class TOrderProbe : public TComponent {
 public:
  explicit TOrderProbe(TComponent* owner) : TComponent(owner) { BuildLog.push_back("created"); }
  QUORVANE_COMPONENT_CLASS();
  void SetMark(int64_t mark) { BuildLog.push_back(Name() + ".Mark = " + std::to_string(mark)); }

 protected:
  void Loaded() override { BuildLog.push_back(Name() + " loaded"); }
};

constexpr TPropertyInfo OrderProbeProperties[] = {Published<&TOrderProbe::SetMark>("Mark")};
QUORVANE_CLASS_INFO(TOrderProbe, TComponent, .Properties = OrderProbeProperties);

// A form whose layout the first test writes: two probes around a button.
#define ORDER_FORM_FIELDS(FIELD) \
  FIELD(TOrderProbe, First)      \
  FIELD(TButton, Button1)        \
  FIELD(TOrderProbe, Second)

class TOrderForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  ORDER_FORM_FIELDS(QUORVANE_FIELD_MEMBER)
  void FormCreate(TComponent*) {
    BuildLog.push_back("OnCreate with " + std::to_string(Components().size()) + " components");
  }
  void ButtonClick(TComponent* sender) { BuildLog.push_back("ButtonClick from " + sender->Name()); }
};

#define ORDER_FORM_METHODS(METHOD) \
  METHOD(FormCreate)               \
  METHOD(ButtonClick)

QUORVANE_PUBLISHING_CLASS_INFO(TOrderForm, TForm, ORDER_FORM_FIELDS, ORDER_FORM_METHODS);

// A form with one field, a label, and a decimal property of its own, for
// the layouts that go wrong.
#define PROBE_FORM_FIELDS(FIELD) FIELD(TLabel, Label1)

class TProbeForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  PROBE_FORM_FIELDS(QUORVANE_FIELD_MEMBER)
  void SetRate(Extended) {}  // only its type matters here
};

constexpr TPropertyInfo ProbeFormProperties[] = {Published<&TProbeForm::SetRate>("Rate")};
QUORVANE_PUBLISHING_CLASS_INFO(TProbeForm, TForm, PROBE_FORM_FIELDS, QUORVANE_NO_METHODS,
                               .Properties = ProbeFormProperties);

void Build(TForm& form, const std::string& text, const std::string& origin) {
  TFormBuilder::Build(form, HeadlessApplication(), ParseStoredLayout(text, origin));
}

// The message a layout's build stops with, or "" when it builds.
std::string BuildFailure(TForm& form, const std::string& text, const std::string& origin) {
  try {
    Build(form, text, origin);
  } catch (const TLayoutError& error) {
    return error.what();
  }
  return "";
}

TEST(FormBuilder, CreatesAndSetsEachComponentInStoredOrderThenRunsOnCreateOnce) {
  RegisterComponentClass(TOrderProbe::ClassInfo);
  BuildLog.clear();
  TOrderForm form(nullptr);
  const std::string layout =
      "# Comments and blank lines are passed over.\n"
      "TOrderForm Probe {\n"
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
      "}\n";
  Build(form, layout, "probe layout");
  EXPECT_EQ(BuildLog, (std::vector<std::string>{"created", "First.Mark = 1", "created", "Second.Mark = -2",
                                                "First loaded", "Second loaded", "OnCreate with 3 components"}));
  EXPECT_EQ(form.Name(), "Probe");
  EXPECT_EQ(form.Caption(), "Say \"hello\" \\ back");
  ASSERT_NE(form.First, nullptr);
  EXPECT_EQ(form.First->Name(), "First");
  EXPECT_EQ(form.Button1, form.FindComponent("Button1"));
  EXPECT_EQ(form.Second, form.FindComponent("Second"));

  form.Button1->Click();
  EXPECT_EQ(BuildLog.back(), "ButtonClick from Button1");

  // A form is built once: nothing runs its OnCreate again.
  EXPECT_THROW(Build(form, layout, "probe layout"), std::logic_error);
  EXPECT_EQ(BuildLog.back(), "ButtonClick from Button1");
  EXPECT_EQ(form.Components().size(), 3u);
}

// One layout for each way a build can stop: the text (StoredLayoutTest.cc
// has every message of its own), the window, the classes, the properties,
// each kind of value and the form's fields.
TEST(FormBuilder, StopsAtWhatTheLayoutGetsWrongNamingItsLine) {
  const std::string window = "TProbeForm Probe {\n}\n";  // lines 1 and 2
  // The window with one setting, on line 2.
  auto windowWith = [](const std::string& setting) { return "TProbeForm Probe {\n  " + setting + "\n}\n"; };
  struct TRow {
    const char* Name;
    std::string Text;
    const char* Message;
  };
  const TRow rows[] = {
      {"text: a block not closed", window + "TLabel Label1 {\n  Left = 1\n",
       "line 3: the block of Label1 is not closed by \"}\""},
      {"window: of another class", "TForm Probe {\n}\n",
       "line 1: the first block is the window, of class TProbeForm, not \"TForm\""},
      {"class: unknown", window + "TLable Label1 {\n}\n", "line 3: unknown class \"TLable\" for Label1"},
      {"property: unknown", window + "TLabel Label1 {\n  Colour = clBtnFace\n}\n",
       "line 4: TLabel has no property \"Colour\""},
      {"integer: given a string", window + "TLabel Label1 {\n  Left = \"32\"\n}\n",
       "line 4: Left of Label1 takes an integer, not a string"},
      {"integer: given a decimal", windowWith("Left = 1.5"),
       "line 2: Left of Probe takes an integer, not a decimal number"},
      {"integer: beyond 64 bits", windowWith("Left = -9223372036854775809"),
       "line 2: Left of Probe: -9223372036854775809 is beyond 64 bits"},
      {"integer: refused by its property", windowWith("Width = 16777216"),
       "line 2: Width of Probe: 16777216 pixels is beyond what a window can hold"},
      {"decimal: given a string", windowWith("Rate = \"0.5\""),
       "line 2: Rate of Probe takes a decimal number, not a string"},
      {"decimal: beyond one rounding", windowWith("Rate = 1e28"),
       "line 2: Rate of Probe: 1e28 has too many digits or too large an exponent"},
      {"string: given an identifier", windowWith("Caption = Quorvane"),
       "line 2: Caption of Probe takes a string, not an identifier"},
      {"Boolean: given an integer", window + "TLabel Label1 {\n  AutoSize = 1\n}\n",
       "line 4: AutoSize of Label1 takes true or false, not an integer"},
      {"identifier: given a string", windowWith("BorderStyle = \"bsSizeable\""),
       "line 2: BorderStyle of Probe takes an identifier, not a string"},
      {"identifier: not a choice", windowWith("BorderStyle = bsDialog"),
       "line 2: BorderStyle of Probe is one of bsSizeable, not bsDialog"},
      {"set: given an identifier", windowWith("BorderIcons = biMinimize"),
       "line 2: BorderIcons of Probe takes a set, not an identifier"},
      {"set: an item not a choice", windowWith("BorderIcons = [biMinimize, biHelp]"),
       "line 2: BorderIcons of Probe holds any of biSystemMenu, biMinimize, biMaximize, not biHelp"},
      {"set: an item twice", windowWith("BorderIcons = [biMinimize, biMinimize]"),
       "line 2: BorderIcons of Probe holds biMinimize twice"},
      {"event: given an identifier", windowWith("OnCreate = FormCreate"),
       "line 2: OnCreate of Probe takes a handler (@Name), not an identifier"},
      {"event: no such handler", windowWith("OnCreate = @FormCreate"),
       "line 2: OnCreate of Probe: TProbeForm has no handler \"FormCreate\""},
      {"field: none for the component", window + "TLabel Label1 {\n}\nTLabel Label2 {\n}\n",
       "line 5: TProbeForm has no field \"Label2\" for the TLabel of that name"},
      {"field: of another class", window + "TButton Label1 {\n}\n",
       "line 3: Label1 is a TButton, but the field Label1 of TProbeForm holds a TLabel"},
      {"field: without its component", window,
       "line 1: the layout has no component for the field Label1 of TProbeForm"},
  };
  for (const TRow& row : rows) {
    TProbeForm form(nullptr);
    EXPECT_EQ(BuildFailure(form, row.Text, "probe layout"), std::string("probe layout, ") + row.Message) << row.Name;
  }

  TProbeForm form(nullptr);
  try {
    TFormBuilder::Build(form, HeadlessApplication());
    ADD_FAILURE() << "built without a layout";
  } catch (const TLayoutError& error) {
    EXPECT_STREQ(error.what(), "no layout is built in for TProbeForm");
  }
}

}  // namespace
}  // namespace Quorvane::Testing

// The form layer's own rules, on the headless backend's record of what its
// peers were told: each native control made once, at its final place, in
// reading order; the properties kept by the core and only the changing ones
// passed on; the log's lines handed over in runs; anchors followed; every
// native control gone with its control, and the window last; the main
// form's close ending the application; the window fitted on its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Backend.h"
#include "forms/BuiltInLayouts.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/FormBuilder.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/ScreenFit.h"
#include "forms/StatusBar.h"
#include "forms/StoredLayout.h"
#include "forms/headless/HeadlessRecord.h"
#include "tests/forms/HeadlessApplication.h"

namespace Quorvane::Testing {
namespace {

// Stored out of order: the heading last, a button before the labels.
constexpr std::string_view PanelLayout = R"(TPanelForm Panel {
  Caption = "Panel"
  Left = 10
  Top = 20
  Width = 208
  Height = 227
  FontName = "Arial"
  FontHeight = -12
}
TButton Go {
  Left = 8
  Top = 60
  Width = 75
  Height = 25
  Caption = "&Go"
  TabOrder = 1
}
TLabel Value {
  Left = 8
  Top = 32
  Width = 1
  Height = 1
  Caption = "0"
  AutoSize = true
}
TMemo Log {
  Left = 8
  Top = 92
  Width = 184
  Height = 80
  Anchors = [akLeft, akTop, akRight, akBottom]
  TabOrder = 0
}
TButton Quit {
  Left = 100
  Top = 60
  Width = 75
  Height = 25
  Anchors = [akRight, akTop]
  Caption = "&Quit"
  TabOrder = 2
}
TStatusBar Bar {
  Left = 0
  Top = 188
  Width = 200
  Height = 12
  Align = alBottom
  SimplePanel = true
  UseSystemFont = true
}
TLabel Heading {
  Left = 8
  Top = 4
  Width = 1
  Height = 1
  Caption = "Heading"
  AutoSize = true
}
)";

#define PANEL_FIELDS(FIELD) \
  FIELD(TButton, Go)        \
  FIELD(TLabel, Value)      \
  FIELD(TMemo, Log)         \
  FIELD(TButton, Quit)      \
  FIELD(TStatusBar, Bar)    \
  FIELD(TLabel, Heading)

class TPanelForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  PANEL_FIELDS(QUORVANE_FIELD_MEMBER)
};
QUORVANE_PUBLISHING_CLASS_INFO(TPanelForm, TForm, PANEL_FIELDS, QUORVANE_NO_METHODS);

// What the headless peers are told while the test lives.
class FormLayerTest : public testing::Test {
 protected:
  FormLayerTest() { FPrevious = Headless::RecordInto(&FCalls); }
  ~FormLayerTest() override { Headless::RecordInto(FPrevious); }

  std::unique_ptr<TPanelForm> BuildPanel() {
    auto form = std::make_unique<TPanelForm>(nullptr);
    TFormBuilder::Build(*form, HeadlessApplication(), ParseStoredLayout(PanelLayout, "panel layout"));
    return form;
  }

  // The calls recorded since the last look.
  std::vector<std::string> TakeCalls() { return std::exchange(FCalls, {}); }

 private:
  std::vector<std::string> FCalls;
  std::vector<std::string>* FPrevious = nullptr;
};

TEST_F(FormLayerTest, BuildingMakesTheWindowThenEachControlOnceAtItsPlaceInReadingOrder) {
  const std::unique_ptr<TPanelForm> form = BuildPanel();
  // The client area is the stored outer size less the frame; labels take
  // their text's size (7 x 15 a character here); the status bar the height
  // its font needs (19 here), and the window grows by what it grew, before
  // any control is made. Nothing is placed twice, and the tab order comes
  // last.
  const std::vector<std::string> expected = {
      R"(Panel: made at 10,20 client 200x200 "Panel")",
      "Panel: client 200x207",
      R"(Heading: made at 8,4 49x15 "Heading")",
      R"(Value: made at 8,32 7x15 "0")",
      R"(Go: made at 8,60 75x25 "&Go")",
      R"(Quit: made at 100,60 75x25 "&Quit")",
      R"(Log: made at 8,92 184x80 "")",
      R"(Bar: made at 0,188 200x19 "")",
      "Panel: tab order Log, Go, Quit",
  };
  EXPECT_EQ(TakeCalls(), expected);
  EXPECT_EQ(form->ClientSize(), (TSize{200, 207}));
}

TEST_F(FormLayerTest, OnlyWhatChangesWhileTheProgramRunsReachesTheNativeSide) {
  const std::unique_ptr<TPanelForm> form = BuildPanel();
  TakeCalls();
  form->Value->SetCaption("1234");
  form->Go->SetCaption("&Again");
  form->Bar->SetSimpleText("Running...");
  form->SetCaption("Panel 2");
  const std::vector<std::string> expected = {
      "Value: bounds 8,32 28x15",  // a label that sizes itself grows before it shows the longer text
      R"(Value: caption "1234")",         R"(Go: caption "&Again")",
      R"(Bar: simple text "Running...")", R"(Panel: caption "Panel 2")",
  };
  EXPECT_EQ(TakeCalls(), expected);
  EXPECT_EQ(form->Value->Caption(), "1234");
  EXPECT_EQ(form->Value->BoundsRect(), (TRect{8, 32, 28, 15}));
  EXPECT_EQ(form->Go->Caption(), "&Again");
  EXPECT_EQ(form->Bar->SimpleText(), "Running...");
  EXPECT_EQ(form->Caption(), "Panel 2");

  // A text of the same size asks nothing of the native side's place, and
  // the status bar's text again nothing at all.
  form->Value->SetCaption("4321");
  form->Bar->SetSimpleText("Running...");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{R"(Value: caption "4321")"});
}

TEST_F(FormLayerTest, APropertyThatShapesTheNativeSideCannotChangeOnceItIsMade) {
  const std::unique_ptr<TPanelForm> form = BuildPanel();
  const std::vector<std::pair<const char*, std::function<void()>>> writers = {
      {"FontName", [&] { form->Value->SetFontName("Courier New"); }},
      {"FontHeight", [&] { form->SetFontHeight(-16); }},
      {"Left", [&] { form->Go->SetLeft(0); }},
      {"Width", [&] { form->SetWidth(400); }},
      {"Anchors", [&] { form->Log->SetAnchors({}); }},
      {"TabOrder", [&] { form->Quit->SetTabOrder(0); }},
      {"AutoSize", [&] { form->Heading->SetAutoSize(false); }},
      {"ReadOnly", [&] { form->Log->SetReadOnly(true); }},
      {"ScrollBars", [&] { form->Log->SetScrollBars(TScrollStyle::Both); }},
      {"SizeGrip", [&] { form->Bar->SetSizeGrip(true); }},
      {"MaxWidth", [&] { form->SetMaxWidth(300); }},
      {"Color", [&] { form->SetColor(TSystemColour::BtnFace); }},
  };
  TakeCalls();
  for (const auto& [property, write] : writers) {
    try {
      write();
      ADD_FAILURE() << property << " changed after the form was built";
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(property), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
  EXPECT_EQ(form->Value->Font().Name, "Arial");
  EXPECT_EQ(form->Go->BoundsRect().Left, 8);
}

TEST_F(FormLayerTest, TheLogHandsItsNativeControlEachRunOfLinesAsOneText) {
  const std::unique_ptr<TPanelForm> form = BuildPanel();
  TMemoLines& lines = form->Log->Lines();
  TakeCalls();
  lines.Add("Started");
  lines.Add("Lap: 1");
  {
    const TMemoLines::TUpdate outer(lines);
    {
      const TMemoLines::TUpdate inner(lines);
      lines.Add("Lap #0: 100");
      lines.Add("Lap #1: 100");
    }
    lines.Add("Test End: 200");
    // Held lines are the memo's all the same.
    EXPECT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[4], "Test End: 200");
  }
  lines.Clear();
  lines.Add("Stopped: 0");
  const std::vector<std::string> expected = {
      R"(Log: append "Started")",
      "Log: append \"\nLap: 1\"",
      "Log: append \"\nLap #0: 100\nLap #1: 100\nTest End: 200\"",
      "Log: cleared",
      R"(Log: append "Stopped: 0")",
  };
  EXPECT_EQ(TakeCalls(), expected);
  EXPECT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines[0], "Stopped: 0");
}

TEST_F(FormLayerTest, ControlsFollowTheClientAreaTheUserDragsByTheirAnchors) {
  const std::unique_ptr<TPanelForm> form = BuildPanel();
  TakeCalls();
  Headless::ResizeByUser(*form, {260, 300});
  EXPECT_EQ(form->ClientSize(), (TSize{260, 300}));
  EXPECT_EQ(form->Height(), 300 + 27);
  EXPECT_EQ(form->Log->BoundsRect().Bottom(), 265);
  // Stretched on both axes, moved right, docked to the bottom; the rest stay.
  const std::vector<std::string> expected = {
      "Log: bounds 8,92 244x173",
      "Quit: bounds 160,60 75x25",
      "Bar: bounds 0,281 260x19",
  };
  EXPECT_EQ(TakeCalls(), expected);
}

TEST_F(FormLayerTest, AControlGoesWithItsNativeControlAndTheWindowGoesLast) {
  std::unique_ptr<TPanelForm> form = BuildPanel();
  TakeCalls();
  delete form->Go;
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Go: gone"});
  EXPECT_EQ(form->FindComponent("Go"), nullptr);

  form.reset();
  std::vector<std::string> calls = TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "Panel: gone");
  calls.pop_back();
  std::sort(calls.begin(), calls.end());
  const std::vector<std::string> controls = {"Bar: gone", "Heading: gone", "Log: gone", "Quit: gone", "Value: gone"};
  EXPECT_EQ(calls, controls);
}

TEST_F(FormLayerTest, ClosingTheMainFormEndsTheApplicationAndClosingAnotherDoesNot) {
  const std::unique_ptr<TPanelForm> other = BuildPanel();
  RegisterBuiltInLayout(TPanelForm::ClassInfo.Name, PanelLayout);
  TPanelForm& main = *HeadlessApplication().CreateForm<TPanelForm>();
  TakeCalls();
  other->Close();
  main.Close();
  const std::vector<std::string> expected = {"Panel: closed", "Panel: closed", "application: quit with 0"};
  EXPECT_EQ(TakeCalls(), expected);
}

TEST_F(FormLayerTest, AControlStandsOnlyOnAFormWhoseWindowIsMade) {
  TComponent plain(nullptr);
  EXPECT_THROW(TLabel label(nullptr), std::invalid_argument);
  EXPECT_THROW(TButton button(&plain), std::invalid_argument);
  EXPECT_TRUE(plain.Components().empty());

  const std::unique_ptr<TPanelForm> form = BuildPanel();
  TakeCalls();
  auto* added = new TLabel(form.get());
  EXPECT_EQ(added->Owner(), form.get());
  EXPECT_EQ(added->Font().Name, "Arial");  // the form's, which the layout set
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

TEST(ScreenFit, AWindowKeepsItsPlaceWhileItFitsAndIsOtherwiseMovedAndShrunkAsLittleAsItMust) {
  // The main window's outer rectangle as stored, and the least size its
  // fixed width and its controls' anchors allow, the log keeping three lines.
  const TRect stored{193, 141, 360, 360};
  const TSize least{360, 284};
  struct TRow {
    const char* Name;
    TRect Window;
    TRect Area;
    TRect Fitted;
  };
  const TRow rows[] = {
      {"wholly in a 1024 x 768 screen: kept", stored, {0, 0, 1024, 768}, stored},
      {"touching the area's far edges: kept", {664, 408, 360, 360}, {0, 0, 1024, 768}, {664, 408, 360, 360}},
      {"past the far edges of 1024 x 768 at twice the scale: moved back",
       stored,
       {0, 0, 512, 384},
       {152, 24, 360, 360}},
      {"past the near edges: moved in", {-50, -10, 360, 360}, {0, 0, 1024, 768}, {0, 0, 360, 360}},
      {"above the area a panel leaves at the top and left: moved down alone",
       {100, 10, 360, 360},
       {48, 32, 976, 736},
       {100, 32, 360, 360}},
      {"on a second screen to the left: moved into it",
       {-900, 141, 360, 360},
       {-1280, 0, 1280, 300},
       {-900, 0, 360, 300}},
      {"taller than the area: shortened to it, at its top", stored, {0, 0, 640, 300}, {193, 0, 360, 300}},
      {"the area shorter than the anchors allow: at least that, its top on the area",
       stored,
       {0, 0, 640, 200},
       {193, 0, 360, 284}},
      // The screens of 800 x 600 and 640 x 480 at common scales, in layout pixels.
      {"800 x 600 at scale 1: kept", stored, {0, 0, 800, 600}, stored},
      {"800 x 600 at scale 1.5: moved up and left", stored, {0, 0, 533, 400}, {173, 40, 360, 360}},
      {"800 x 600 at scale 2: shortened to the area", stored, {0, 0, 400, 300}, {40, 0, 360, 300}},
      {"640 x 480 at scale 1: moved up", stored, {0, 0, 640, 480}, {193, 120, 360, 360}},
      {"640 x 480 at scale 1.5: shortened to the area", stored, {0, 0, 426, 320}, {66, 0, 360, 320}},
      {"640 x 480 at scale 2: its least, its top left corner on the area's",
       stored,
       {0, 0, 320, 240},
       {0, 0, 360, 284}},
      {"800 x 600 at scale 3: the same", stored, {0, 0, 266, 200}, {0, 0, 360, 284}},
      {"wider than the area, of a fixed width: its left edge on the area",
       stored,
       {0, 0, 320, 480},
       {0, 120, 360, 360}},
      {"no screen known: kept", stored, {}, stored},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(FitInArea(row.Window, least, row.Area), row.Fitted);
  }
}

TEST_F(FormLayerTest, TheWindowIsFittedOnItsScreenBeforeItsControlsAreMade) {
  // The panel: 208 x 234 at 10,20 once its bar has grown; the anchors let
  // its client area shrink to 100 x 176: Quit whole, and the log three
  // lines high (49 pixels).
  struct TRow {
    const char* Name;
    TRect Area;
    std::vector<std::string> Made;  // after the window and its growth
    bool Whole;                     // the whole window in the area, else its top left corner
  };
  const std::vector<std::string> laidOut = {
      R"(Heading: made at 8,4 49x15 "Heading")", R"(Value: made at 8,32 7x15 "0")", R"(Go: made at 8,60 75x25 "&Go")",
      R"(Quit: made at 100,60 75x25 "&Quit")",   R"(Log: made at 8,92 184x80 "")",  R"(Bar: made at 0,188 200x19 "")",
  };
  const TRow rows[] = {
      {"fits: made where the layout puts it", {0, 0, 1024, 768}, laidOut, true},
      {"past the area's left and top: moved, not resized",
       {300, 300, 400, 400},
       [&] {
         std::vector<std::string> made{"Panel: place 300,300"};
         made.insert(made.end(), laidOut.begin(), laidOut.end());
         return made;
       }(),
       true},
      {"larger than the area: shrunk to it, the controls following their anchors",
       {0, 0, 180, 210},
       {"Panel: place 0,0", "Panel: client 172x183", R"(Heading: made at 8,4 49x15 "Heading")",
        R"(Value: made at 8,32 7x15 "0")", R"(Go: made at 8,60 75x25 "&Go")", R"(Quit: made at 72,60 75x25 "&Quit")",
        R"(Log: made at 8,92 156x56 "")", R"(Bar: made at 0,164 172x19 "")"},
       true},
      {"shorter than the log's three lines allow: at that height, its top on the area's",
       {0, 0, 180, 200},
       {"Panel: place 0,0", "Panel: client 172x176", R"(Heading: made at 8,4 49x15 "Heading")",
        R"(Value: made at 8,32 7x15 "0")", R"(Go: made at 8,60 75x25 "&Go")", R"(Quit: made at 72,60 75x25 "&Quit")",
        R"(Log: made at 8,92 156x49 "")", R"(Bar: made at 0,157 172x19 "")"},
       false},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TRect previous = Headless::SetWorkArea(row.Area);
    std::unique_ptr<TPanelForm> form = BuildPanel();
    Headless::SetWorkArea(previous);
    std::vector<std::string> expected = {R"(Panel: made at 10,20 client 200x200 "Panel")", "Panel: client 200x207"};
    expected.insert(expected.end(), row.Made.begin(), row.Made.end());
    expected.push_back("Panel: tab order Log, Go, Quit");
    EXPECT_EQ(TakeCalls(), expected);
    const TRect& area = row.Area;
    EXPECT_GE(form->Left(), area.Left);
    EXPECT_GE(form->Top(), area.Top);
    EXPECT_LE(form->Left() + form->Width(), area.Right());
    if (row.Whole) {
      EXPECT_LE(form->Top() + form->Height(), area.Bottom());
    } else {
      EXPECT_EQ(form->Top(), area.Top);
    }
    form.reset();
    TakeCalls();  // its controls and window gone
  }
}

}  // namespace
}  // namespace Quorvane::Testing

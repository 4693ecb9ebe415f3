/*
 * Tests how components own one another and how a class is found, created and written to by name.
 * TProbe stands in for a published component: its setters store into public fields, so each test
 * writes through the class's property entries and compares the fields afterwards. The ownership
 * test also points the probes' static log at its own vector for as long as its probes live.
 */
#include "platform/Component.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ClassRegistry.h"

namespace Quorvane {
namespace {

enum class TProbeShade { Light, Dark, Clear };

// Records its destruction, and publishes one property of each kind the
// stored layouts use.
class TProbe : public TComponent {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TProbe(TComponent* owner) : TComponent(owner) {}
  ~TProbe() override {
    // Name() can still be read here because the TComponent part is destroyed only after this body
    // has run. Probes in tests that install no log skip the record.
    if (Log != nullptr) Log->push_back(Name());
  }
  void SetCount(int64_t value) { Count = value; }
  void SetCaption(std::string value) { Caption = std::move(value); }
  void SetOnClick(TNotifyEvent value) { OnClick = value; }
  void SetShade(TProbeShade value) { Shade = value; }
  void SetShades(TChoiceSet<TProbeShade> value) { Shades = value; }
  void Clicked(TComponent* sender) { ClickedBy = sender; }

  // Not owned. It points at a vector local to one test, which must reset it to null before that
  // vector goes.
  static inline std::vector<std::string>* Log = nullptr;
  int64_t Count = 0;
  std::string Caption;
  TNotifyEvent OnClick;
  TComponent* ClickedBy = nullptr;
  TProbeShade Shade = TProbeShade::Light;
  TChoiceSet<TProbeShade> Shades;
};

// Not in the order of the values, so that a name's place in the table is
// not taken for its value.
constexpr TChoice<TProbeShade> ProbeShades[] = {
    {"psDark", TProbeShade::Dark},
    {"psClear", TProbeShade::Clear},
    {"psLight", TProbeShade::Light},
};

constexpr TPropertyInfo ProbeProperties[] = {
    Published<&TProbe::SetCount>("Count"),
    Published<&TProbe::SetCaption>("Caption"),
    Published<&TProbe::SetOnClick>("OnClick"),
    Published<&TProbe::SetShade, ProbeShades>("Shade"),
    Published<&TProbe::SetShades, ProbeShades>("Shades"),
};
#define PROBE_METHODS(METHOD) METHOD(Clicked)
QUORVANE_PUBLISHING_CLASS_INFO(TProbe, TComponent, QUORVANE_NO_FIELDS, PROBE_METHODS, .Properties = ProbeProperties);

TEST(ComponentTest, OwnerDestroysItsComponentsNewestFirst) {
  std::vector<std::string> log;
  TProbe::Log = &log;
  {
    // The form lives on the stack and its children on the heap. The inner block ends the form's
    // life, and with it the children's, while the log is still installed.
    TProbe form(nullptr);
    form.SetName("Form");
    for (const char* name : {"First", "Second", "Third"}) (new TProbe(&form))->SetName(name);
    delete form.FindComponent("Second");  // leaves its owner when destroyed early
    ASSERT_EQ(form.Components().size(), 2u);
    EXPECT_EQ(form.Components()[1]->Name(), "Third");
  }
  TProbe::Log = nullptr;
  // "Second" comes from the explicit delete. "Form" precedes its remaining children because the
  // probe's own destructor body logs before the base class destroys the components.
  EXPECT_EQ(log, (std::vector<std::string>{"Second", "Form", "Third", "First"}));
}

TEST(ComponentTest, RegisteredClassCreatesAndSetsPropertiesByName) {
  RegisterComponentClass(TProbe::ClassInfo);
  const TClassInfo* info = FindComponentClass("TProbe");
  ASSERT_EQ(info, &TProbe::ClassInfo);
  EXPECT_EQ(FindComponentClass("TNoSuchClass"), nullptr);
  EXPECT_TRUE(info->InheritsFrom(TComponent::ClassInfo));
  EXPECT_EQ(info->Parent, &TComponent::ClassInfo);
  EXPECT_EQ(info->Name, "TProbe");

  TComponent owner(nullptr);
  // The cast holds because TProbe's own class info made the object. The owner destroys it when the
  // test ends, so nothing here deletes it.
  auto& probe = static_cast<TProbe&>(*info->Create(&owner));
  EXPECT_EQ(probe.Owner(), &owner);
  EXPECT_EQ(&probe.ClassType(), &TProbe::ClassInfo);
  info->FindProperty("Count")->Write(probe, int64_t{42});
  info->FindProperty("Caption")->Write(probe, std::string("&Start"));
  EXPECT_EQ(probe.Count, 42);
  EXPECT_EQ(probe.Caption, "&Start");
  EXPECT_EQ(info->FindProperty("Missing"), nullptr);
  EXPECT_EQ(info->FindProperty("Caption")->Type, TPropertyType::Text);

  const TMethodInfo* handler = info->FindMethod("Clicked");
  ASSERT_NE(handler, nullptr);
  // The event pairs a target object with the method's invoker. Firing it with &owner as sender
  // runs Clicked on the probe, which stores that sender.
  info->FindProperty("OnClick")->Write(probe, TNotifyEvent{&probe, handler->Invoke});
  probe.OnClick(&owner);
  EXPECT_EQ(probe.ClickedBy, &owner);
}

TEST(ComponentTest, AChoicePropertyListsTheNamesOfItsTableAndTakesTheValuesItGivesThem) {
  const TPropertyInfo& shade = *TProbe::ClassInfo.FindProperty("Shade");
  const TPropertyInfo& shades = *TProbe::ClassInfo.FindProperty("Shades");
  EXPECT_EQ(shade.Type, TPropertyType::Identifier);
  EXPECT_EQ(shades.Type, TPropertyType::IdentifierSet);
  const std::vector<std::string_view> names = {"psDark", "psClear", "psLight"};
  EXPECT_EQ(std::vector(shade.Choices.begin(), shade.Choices.end()), names);
  EXPECT_EQ(std::vector(shades.Choices.begin(), shades.Choices.end()), names);

  TProbe probe(nullptr);
  // psDark is at place 0 of the table but has the value 1, so a writer that stored the place would
  // give Light and fail on the first round.
  for (const TChoice<TProbeShade>& choice : ProbeShades) {
    shade.Write(probe, TIdentifier{std::string(choice.Name)});
    EXPECT_EQ(probe.Shade, choice.Value) << choice.Name;
  }
  shades.Write(probe, TIdentifierSet{{"psLight", "psClear"}});
  EXPECT_EQ(probe.Shades, (TChoiceSet<TProbeShade>{TProbeShade::Clear, TProbeShade::Light}));
  EXPECT_FALSE(probe.Shades.Contains(TProbeShade::Dark));
  // An empty set replaces the two members written before instead of adding to them.
  shades.Write(probe, TIdentifierSet{});
  EXPECT_EQ(probe.Shades, TChoiceSet<TProbeShade>{});

  // A name outside the table, which the form builder lets through to no writer.
  EXPECT_THROW(shade.Write(probe, TIdentifier{"psdark"}), std::invalid_argument);
  // The loop above ended with psLight, and the rejected name, which differs from psDark only in
  // case, must leave that value in place.
  EXPECT_EQ(probe.Shade, TProbeShade::Light);
}

}  // namespace
}  // namespace Quorvane

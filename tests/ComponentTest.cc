#include "platform/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"

namespace Quorvane {
namespace {

// Records its destruction, and publishes one property of each kind the
// stored layouts use.
class TProbe : public TComponent {
 public:
  explicit TProbe(TComponent* owner) : TComponent(owner) {}
  ~TProbe() override {
    if (Log != nullptr) Log->push_back(Name());
  }
  void SetCount(int64_t value) { Count = value; }
  void SetCaption(std::string value) { Caption = std::move(value); }
  void SetOnClick(TNotifyEvent value) { OnClick = value; }
  void Clicked(TComponent* sender) { ClickedBy = sender; }

  static const TClassInfo ClassInfo;
  static inline std::vector<std::string>* Log = nullptr;
  int64_t Count = 0;
  std::string Caption;
  TNotifyEvent OnClick;
  TComponent* ClickedBy = nullptr;
};

constexpr TPropertyInfo ProbeProperties[] = {
    Published<&TProbe::SetCount>("Count"),
    Published<&TProbe::SetCaption>("Caption"),
    Published<&TProbe::SetOnClick>("OnClick"),
};
constexpr TMethodInfo ProbeMethods[] = {PublishedMethod<&TProbe::Clicked>("Clicked")};
const TClassInfo TProbe::ClassInfo{"TProbe", &TComponent::ClassInfo, &CreateComponent<TProbe>, ProbeProperties,
                                   ProbeMethods};

TEST(ComponentTest, OwnerDestroysItsComponentsNewestFirst) {
  std::vector<std::string> log;
  TProbe::Log = &log;
  {
    TProbe form(nullptr);
    form.SetName("Form");
    for (const char* name : {"First", "Second", "Third"}) (new TProbe(&form))->SetName(name);
    delete form.FindComponent("Second");  // leaves its owner when destroyed early
    ASSERT_EQ(form.Components().size(), 2u);
    EXPECT_EQ(form.Components()[1]->Name(), "Third");
  }
  TProbe::Log = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"Second", "Form", "Third", "First"}));
}

TEST(ComponentTest, RegisteredClassCreatesAndSetsPropertiesByName) {
  RegisterComponentClass(TProbe::ClassInfo);
  const TClassInfo* info = FindComponentClass("TProbe");
  ASSERT_EQ(info, &TProbe::ClassInfo);
  EXPECT_EQ(FindComponentClass("TNoSuchClass"), nullptr);
  EXPECT_TRUE(info->InheritsFrom(TComponent::ClassInfo));

  TComponent owner(nullptr);
  auto& probe = static_cast<TProbe&>(*info->Create(&owner));
  EXPECT_EQ(probe.Owner(), &owner);
  info->FindProperty("Count")->Write(probe, int64_t{42});
  info->FindProperty("Caption")->Write(probe, std::string("&Start"));
  EXPECT_EQ(probe.Count, 42);
  EXPECT_EQ(probe.Caption, "&Start");
  EXPECT_EQ(info->FindProperty("Missing"), nullptr);
  EXPECT_EQ(info->FindProperty("Caption")->Type, TPropertyType::Text);

  const TMethodInfo* handler = info->FindMethod("Clicked");
  ASSERT_NE(handler, nullptr);
  info->FindProperty("OnClick")->Write(probe, TNotifyEvent{&probe, handler->Invoke});
  probe.OnClick(&owner);
  EXPECT_EQ(probe.ClickedBy, &owner);
}

}  // namespace
}  // namespace Quorvane

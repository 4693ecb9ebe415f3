#include "bench/window/StoredMainLayout.h"

#include <algorithm>
#include <string>

#include "window/main.layout.h"

namespace Quorvane::Bench {

namespace {

const TStoredValue* Find(const TStoredComponent& component, std::string_view name) {
  const auto property = std::find_if(component.Properties.begin(), component.Properties.end(),
                                     [name](const TStoredProperty& each) { return each.Name == name; });
  return property == component.Properties.end() ? nullptr : &property->Value;
}

}  // namespace

const TStoredLayout& StoredMainLayout() {
  static const TStoredLayout layout =
      ParseStoredLayout(std::string_view(MainLayout, sizeof MainLayout - 1), "stored layout of TFormMain");
  return layout;
}

std::vector<const TStoredComponent*> ComponentsInTabOrder() {
  const TStoredLayout& layout = StoredMainLayout();
  std::vector<const TStoredComponent*> components;
  for (auto stored = layout.Components.begin() + 1; stored != layout.Components.end(); ++stored)
    components.push_back(&*stored);
  auto place = [](const TStoredComponent* component) {
    return Find(*component, "TabOrder") == nullptr ? -1 : Integer(*component, "TabOrder");
  };
  std::stable_sort(components.begin(), components.end(),
                   [&](const TStoredComponent* a, const TStoredComponent* b) { return place(a) < place(b); });
  return components;
}

int Integer(const TStoredComponent& component, std::string_view name) {
  const TStoredValue* value = Find(component, name);
  return value == nullptr ? 0 : std::stoi(value->Text);
}

std::string Text(const TStoredComponent& component, std::string_view name) {
  const TStoredValue* value = Find(component, name);
  return value == nullptr ? std::string() : value->Text;
}

bool Boolean(const TStoredComponent& component, std::string_view name) {
  const TStoredValue* value = Find(component, name);
  return value != nullptr && value->Boolean;
}

bool Contains(const TStoredComponent& component, std::string_view name, std::string_view item) {
  const TStoredValue* value = Find(component, name);
  return value != nullptr && std::find(value->Items.begin(), value->Items.end(), item) != value->Items.end();
}

}  // namespace Quorvane::Bench

#include "platform/Component.h"

#include <algorithm>

namespace Quorvane {

const TClassInfo TComponent::ClassInfo{"TComponent", nullptr, &CreateComponent<TComponent>};

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* info = this; info != nullptr; info = info->Parent) {
    for (const TPropertyInfo& property : info->Properties) {
      if (property.Name == name) return &property;
    }
  }
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* info = this; info != nullptr; info = info->Parent) {
    for (const TMethodInfo& method : info->Methods) {
      if (method.Name == name) return &method;
    }
  }
  return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  for (const TClassInfo* info = this; info != nullptr; info = info->Parent) {
    if (info == &ancestor) return true;
  }
  return false;
}

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (FOwner != nullptr) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto found = std::find_if(FComponents.begin(), FComponents.end(),
                                  [name](const TComponent* component) { return component->Name() == name; });
  return found == FComponents.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) delete FComponents.back();  // its destructor removes it
}

void TComponent::RemoveComponent(TComponent* component) {
  const auto found = std::find(FComponents.begin(), FComponents.end(), component);
  if (found != FComponents.end()) FComponents.erase(found);
}

}  // namespace Quorvane

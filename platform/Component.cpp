#include "platform/Component.h"

#include <algorithm>

namespace Quorvane {

constinit const TClassInfo TComponent::ClassInfo{"TComponent", nullptr, &CreateComponent<TComponent>};

namespace {

// The entry of that name in one of the lists of the class, or else of its
// nearest ancestor that has one.
template <typename Entry>
const Entry* FindPublished(const TClassInfo* info, std::span<const Entry> TClassInfo::*list, std::string_view name) {
  for (; info != nullptr; info = info->Parent) {
    for (const Entry& entry : info->*list) {
      if (entry.Name == name) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  return FindPublished(this, &TClassInfo::Properties, name);
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
  return FindPublished(this, &TClassInfo::Methods, name);
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
  return FindPublished(this, &TClassInfo::Fields, name);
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

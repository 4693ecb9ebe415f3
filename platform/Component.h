// TComponent: the base of every part of a form. A component has an owner
// that destroys it, a name, and a class description (TClassInfo) that lists
// its published properties, methods and fields, so that a stored layout can
// create it by class name, set its properties by name, bind events to
// handlers by name and point a form's fields at the components it creates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Choice.h"
#include "platform/Extended.h"

namespace Quorvane {

class TComponent;

// An event binding: a handler method of the receiver, given the sender.
struct TNotifyEvent {
  TComponent* Receiver = nullptr;
  void (*Invoke)(TComponent& receiver, TComponent* sender) = nullptr;

  void operator()(TComponent* sender) const {
    if (Invoke != nullptr) Invoke(*Receiver, sender);
  }
};

// A symbolic value such as clBtnFace or alBottom, and a set of them, as a
// stored layout spells them.
struct TIdentifier {
  std::string Name;
};
struct TIdentifierSet {
  std::vector<std::string> Names;
};

enum class TPropertyType { Integer, ExtendedFloat, Text, Boolean, Identifier, IdentifierSet, Event };

using TPropertyValue = std::variant<int64_t, Extended, std::string, bool, TIdentifier, TIdentifierSet, TNotifyEvent>;

// One published property: its name, its type, the identifiers it accepts
// (for Identifier and IdentifierSet, in the order of its table of choices)
// and its writer.
struct TPropertyInfo {
  std::string_view Name;
  TPropertyType Type;
  void (*Write)(TComponent& component, const TPropertyValue& value);
  std::span<const std::string_view> Choices = {};
};

// One published handler method, invoked with the sender.
struct TMethodInfo {
  std::string_view Name;
  void (*Invoke)(TComponent& receiver, TComponent* sender);
};

struct TClassInfo;

// One published field: a member of the owner's class that points at the
// owned component of the same name, as TFormMain::Label1 points at the label
// named Label1. Assign takes a component of Class or a class derived from it.
struct TFieldInfo {
  std::string_view Name;
  const TClassInfo* Class;
  void (*Assign)(TComponent& owner, TComponent& component);
};

// The run-time description of a component class. Create is the class's
// "virtual constructor": the stored layout calls it with the new
// component's owner.
struct TClassInfo {
  std::string_view Name;
  const TClassInfo* Parent;
  TComponent* (*Create)(TComponent* owner);
  std::span<const TPropertyInfo> Properties = {};
  std::span<const TMethodInfo> Methods = {};
  std::span<const TFieldInfo> Fields = {};

  // Searches this class, then its ancestors; nullptr when none has it.
  const TPropertyInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;
  const TFieldInfo* FindField(std::string_view name) const;
  // This class or one derived from it.
  bool InheritsFrom(const TClassInfo& ancestor) const;
};

class TComponent {
 public:
  // Registers the new component with its owner (when there is one), which
  // then destroys it.
  explicit TComponent(TComponent* owner);
  // Destroys the owned components, newest first, then leaves the owner.
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }

  // The description of the component's own class: each class that has a
  // ClassInfo of its own returns it.
  virtual const TClassInfo& ClassType() const { return ClassInfo; }

  // The owned components, in the order they were created.
  std::span<TComponent* const> Components() const { return FComponents; }
  TComponent* FindComponent(std::string_view name) const;

  static const TClassInfo ClassInfo;

 protected:
  // Called by the form builder once the whole stored layout has been read,
  // for each component and then for the form that owns them.
  virtual void Loaded() {}

  // Destroys the owned components now, newest first. The application calls
  // it first thing in its destructor: its forms' windows must be gone
  // before the window system they live on.
  void DestroyComponents();

 private:
  friend class TFormBuilder;

  void RemoveComponent(TComponent* component);

  TComponent* FOwner;
  std::string FName;
  std::vector<TComponent*> FComponents;
};

namespace ComponentDetail {

template <typename T>
constexpr TPropertyType PropertyTypeOf() {
  if constexpr (std::is_same_v<T, int64_t>) return TPropertyType::Integer;
  else if constexpr (std::is_same_v<T, Extended>) return TPropertyType::ExtendedFloat;
  else if constexpr (std::is_same_v<T, std::string>) return TPropertyType::Text;
  else if constexpr (std::is_same_v<T, bool>) return TPropertyType::Boolean;
  else if constexpr (std::is_same_v<T, TNotifyEvent>) return TPropertyType::Event;
  else static_assert(!sizeof(T), "not a property type");
}

template <typename Setter>
struct SetterTraits;
template <typename C, typename T>
struct SetterTraits<void (C::*)(T)> {
  using Class = C;
  using Value = std::remove_cvref_t<T>;
};

template <typename T>
struct ChoiceSetTraits {
  static constexpr bool IsSet = false;
};
template <typename E>
struct ChoiceSetTraits<TChoiceSet<E>> {
  static constexpr bool IsSet = true;
};

// The value the table gives the name; a name outside it throws
// std::invalid_argument (the form builder lets none through).
template <const auto& Table>
constexpr auto ChosenValue(std::string_view name) {
  if (const auto value = ChoiceValue<Table>(name)) return *value;
  throw std::invalid_argument(std::string(name) + " is none of the property's choices");
}

// Whether a TChoiceSet can hold every value of the table.
template <const auto& Table>
constexpr bool FitsInASet() {
  for (const auto& choice : Table) {
    if (static_cast<unsigned>(choice.Value) >= 64) return false;
  }
  return true;
}

template <typename Field>
struct FieldTraits;
template <typename Owner, typename Component>
struct FieldTraits<Component * Owner::*> {
  using OwnerClass = Owner;
  using ComponentClass = Component;
};

}  // namespace ComponentDetail

// The TPropertyInfo of a setter `void C::Set...(T)`: Published<&TButton::SetCaption>("Caption").
template <auto Setter>
constexpr TPropertyInfo Published(std::string_view name) {
  using Traits = ComponentDetail::SetterTraits<decltype(Setter)>;
  using Value = typename Traits::Value;
  return TPropertyInfo{name, ComponentDetail::PropertyTypeOf<Value>(),
                       [](TComponent& component, const TPropertyValue& value) {
                         (static_cast<typename Traits::Class&>(component).*Setter)(std::get<Value>(value));
                       }};
}

// The TPropertyInfo of a choice-valued setter, `void C::Set...(E)` for one
// choice or `void C::Set...(TChoiceSet<E>)` for any of them, whose names are
// those of the table `constexpr TChoice<E> Table[]`; the setter is handed
// their values: Published<&TControl::SetAlign, Aligns>("Align").
template <auto Setter, const auto& Table>
constexpr TPropertyInfo Published(std::string_view name) {
  using Traits = ComponentDetail::SetterTraits<decltype(Setter)>;
  using Class = typename Traits::Class;
  using Setting = typename Traits::Value;
  using Choice = std::remove_cvref_t<decltype(Table[0].Value)>;
  constexpr bool IsSet = ComponentDetail::ChoiceSetTraits<Setting>::IsSet;
  if constexpr (IsSet) {
    static_assert(std::is_same_v<Setting, TChoiceSet<Choice>>, "the setter takes a set of the table's values");
    static_assert(ComponentDetail::FitsInASet<Table>(), "a set holds values from 0 to 63");
    return TPropertyInfo{name, TPropertyType::IdentifierSet,
                         [](TComponent& component, const TPropertyValue& value) {
                           Setting set;
                           for (const std::string& item : std::get<TIdentifierSet>(value).Names)
                             set.Add(ComponentDetail::ChosenValue<Table>(item));
                           (static_cast<Class&>(component).*Setter)(set);
                         },
                         ChoiceNames<Table>};
  } else {
    static_assert(std::is_same_v<Setting, Choice>, "the setter takes one of the table's values");
    return TPropertyInfo{name, TPropertyType::Identifier,
                         [](TComponent& component, const TPropertyValue& value) {
                           const Choice chosen = ComponentDetail::ChosenValue<Table>(std::get<TIdentifier>(value).Name);
                           (static_cast<Class&>(component).*Setter)(chosen);
                         },
                         ChoiceNames<Table>};
  }
}

// The TMethodInfo of a handler `void C::Handler(TComponent* sender)`.
template <auto Handler>
constexpr TMethodInfo PublishedMethod(std::string_view name) {
  return TMethodInfo{name, [](TComponent& receiver, TComponent* sender) {
                       using Class = typename ComponentDetail::SetterTraits<decltype(Handler)>::Class;
                       (static_cast<Class&>(receiver).*Handler)(sender);
                     }};
}

// The TFieldInfo of a member `TLabel* TFormMain::Label1`:
// PublishedField<&TFormMain::Label1>("Label1").
template <auto Field>
constexpr TFieldInfo PublishedField(std::string_view name) {
  using Traits = ComponentDetail::FieldTraits<decltype(Field)>;
  return TFieldInfo{name, &Traits::ComponentClass::ClassInfo, [](TComponent& owner, TComponent& component) {
                      static_cast<typename Traits::OwnerClass&>(owner).*Field =
                          static_cast<typename Traits::ComponentClass*>(&component);
                    }};
}

// The Create entry of a class's TClassInfo.
template <typename T>
TComponent* CreateComponent(TComponent* owner) {
  return new T(owner);
}

// A class's published fields, each named once in its list FIELDS(FIELD) of FIELD(Class, Name), so that a member and its
// name cannot differ: QUORVANE_PUBLISHED_FIELDS declares them in the class, QUORVANE_CLASS_INFO defines its ClassInfo.
#define QUORVANE_FIELD_MEMBER(Class, Name) Class* Name = nullptr;
#define QUORVANE_FIELD_INFO(Class, Name) ::Quorvane::PublishedField<&TOwner::Name>(#Name),
// The fields, ClassType and the declaration of ClassInfo.
#define QUORVANE_PUBLISHED_FIELDS(FIELDS)                                        \
  FIELDS(QUORVANE_FIELD_MEMBER)                                                  \
  const ::Quorvane::TClassInfo& ClassType() const override { return ClassInfo; } \
  static const ::Quorvane::TClassInfo ClassInfo
// ClassInfo, with the class's own properties and methods designated: (TFormMain, TForm, FIELDS, .Methods = Methods).
#define QUORVANE_CLASS_INFO(Self, Base, FIELDS, ...)                                         \
  constexpr auto Self##Fields = [] {                                                         \
    using TOwner = Self;                                                                     \
    return std::array{FIELDS(QUORVANE_FIELD_INFO)};                                          \
  }();                                                                                       \
  const ::Quorvane::TClassInfo Self::ClassInfo {                                             \
    .Name = #Self, .Parent = &Base::ClassInfo, .Create = &::Quorvane::CreateComponent<Self>, \
    __VA_OPT__(__VA_ARGS__, ).Fields = Self##Fields                                          \
  }

}  // namespace Quorvane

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
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Choice.h"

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
// A decimal number as a stored layout spells it (0.00083809651519469, 1E-3,
// 12): the writer of an ExtendedFloat property reads it (ExtendedProperty.h),
// so that only a component with such a property knows the 80-bit type.
struct TDecimalText {
  std::string Text;
};

enum class TPropertyType { Integer, ExtendedFloat, Text, Boolean, Identifier, IdentifierSet, Event };

using TPropertyValue =
    std::variant<int64_t, TDecimalText, std::string, bool, TIdentifier, TIdentifierSet, TNotifyEvent>;

// Thrown by a published-property writer given a value of the right type that
// it cannot take (a font height that is not negative, say). The form builder
// adds where the value stands in its layout.
class TPropertyValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

  // The description of the component's own class: every class derived
  // from TComponent declares its own, with QUORVANE_COMPONENT_CLASS.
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

// How a property whose setter takes a T is typed and read from the stored
// value: one specialisation for each type a setter may take. These are the
// types every component may use; ExtendedProperty.h adds the 80-bit
// decimal, for the components that publish one.
template <typename T>
struct TPropertyTraits;

// A property that takes the value as the variant holds it.
template <typename T, TPropertyType PropertyType>
struct THeldPropertyTraits {
  static constexpr TPropertyType Type = PropertyType;
  static const T& Read(const TPropertyValue& value) { return std::get<T>(value); }
};
template <>
struct TPropertyTraits<int64_t> : THeldPropertyTraits<int64_t, TPropertyType::Integer> {};
template <>
struct TPropertyTraits<std::string> : THeldPropertyTraits<std::string, TPropertyType::Text> {};
template <>
struct TPropertyTraits<bool> : THeldPropertyTraits<bool, TPropertyType::Boolean> {};
template <>
struct TPropertyTraits<TNotifyEvent> : THeldPropertyTraits<TNotifyEvent, TPropertyType::Event> {};

// Whether T declares its own ClassType (QUORVANE_COMPONENT_CLASS) rather
// than inheriting its parent's.
template <typename T>
concept DescribesItself = std::is_same_v<decltype(&T::ClassType), const TClassInfo& (T::*)() const>;

namespace ComponentDetail {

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

}  // namespace ComponentDetail

// The TPropertyInfo of a setter `void C::Set...(T)`: Published<&TButton::SetCaption>("Caption").
template <auto Setter>
constexpr TPropertyInfo Published(std::string_view name) {
  using Traits = ComponentDetail::SetterTraits<decltype(Setter)>;
  using Property = TPropertyTraits<typename Traits::Value>;
  return TPropertyInfo{name, Property::Type, [](TComponent& component, const TPropertyValue& value) {
                         (static_cast<typename Traits::Class&>(component).*Setter)(Property::Read(value));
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

// One entry of a class's list of published fields, FIELD(TLabel, Label1):
// the field's name, and Member, whose call on an owner of the class gives
// the owner's field. FieldEntry<TLabel>("Label1", [](auto& owner) -> TLabel*& { return owner.Label1; }).
template <typename Component, typename Member>
struct TFieldEntry {
  std::string_view Name;
};
template <typename Component, typename Member>
constexpr TFieldEntry<Component, Member> FieldEntry(std::string_view name, Member) {
  return {name};
}

// One entry of a class's list of published handlers, METHOD(btnStartClick):
// the handler's name, and Handler, whose call on a receiver of the class
// with the sender calls it.
template <typename Handler>
struct TMethodEntry {
  std::string_view Name;
};
template <typename Handler>
constexpr TMethodEntry<Handler> MethodEntry(std::string_view name, Handler) {
  return {name};
}

// The TFieldInfo of a field of Owner. The field's class describes itself,
// so that the form builder can check the component it points at.
template <typename Owner, typename Component, typename Member>
constexpr TFieldInfo PublishedField(TFieldEntry<Component, Member> entry) {
  static_assert(DescribesItself<Component>, "the field's class declares QUORVANE_COMPONENT_CLASS()");
  return TFieldInfo{entry.Name, &Component::ClassInfo, [](TComponent& owner, TComponent& component) {
                      Member{}(static_cast<Owner&>(owner)) = static_cast<Component*>(&component);
                    }};
}

// The TMethodInfo of a handler of Owner.
template <typename Owner, typename Handler>
constexpr TMethodInfo PublishedMethod(TMethodEntry<Handler> entry) {
  return TMethodInfo{
      entry.Name, [](TComponent& receiver, TComponent* sender) { Handler{}(static_cast<Owner&>(receiver), sender); }};
}

// The tables of Owner's published fields and handlers, in the order of the
// entries.
template <typename Owner, typename... Entries>
constexpr auto PublishedFields(std::tuple<Entries...> entries) {
  return std::apply(
      [](auto... entry) { return std::array<TFieldInfo, sizeof...(Entries)>{PublishedField<Owner>(entry)...}; },
      entries);
}
template <typename Owner, typename... Entries>
constexpr auto PublishedMethods(std::tuple<Entries...> entries) {
  return std::apply(
      [](auto... entry) { return std::array<TMethodInfo, sizeof...(Entries)>{PublishedMethod<Owner>(entry)...}; },
      entries);
}

// The Create entry of a class's TClassInfo.
template <typename T>
TComponent* CreateComponent(TComponent* owner) {
  return new T(owner);
}
// The same, or none for an abstract class.
template <typename T>
constexpr auto ComponentCreator() -> TComponent* (*)(TComponent* owner) {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else {
    return &CreateComponent<T>;
  }
}

// What describes a class derived from TComponent, stated once.
//
// In the public part of its body, the class declares its description and
// the ClassType that returns it, with one line, QUORVANE_COMPONENT_CLASS();,
// which stands for these two declarations:
//   const TClassInfo& ClassType() const override { return ClassInfo; }
//   static const TClassInfo ClassInfo;
// In its file, one line defines that ClassInfo: QUORVANE_CLASS_INFO(Self,
// Base, ...) names the class and its parent, makes Create construct a Self
// (none for an abstract class) and takes its lists designated, in the order
// Properties, Methods, Fields:
//   QUORVANE_CLASS_INFO(TForm, TWidgetComponent, .Properties = Properties);
// A kind that a layout creates by name registers itself in the same line
// with QUORVANE_REGISTERED_CLASS (ClassRegistry.h). A class whose body lacks
// the declarations fails to build at that line, so none can report its
// parent's description as its own.
#define QUORVANE_COMPONENT_CLASS()                                               \
  const ::Quorvane::TClassInfo& ClassType() const override { return ClassInfo; } \
  static const ::Quorvane::TClassInfo ClassInfo

#define QUORVANE_CLASS_INFO(Self, Base, ...)                                                          \
  static_assert(::Quorvane::DescribesItself<Self> && std::is_base_of_v<Base, Self>,                   \
                #Self " derives from " #Base " and declares QUORVANE_COMPONENT_CLASS() in its body"); \
  constinit const ::Quorvane::TClassInfo Self::ClassInfo {                                            \
    .Name = #Self, .Parent = &Base::ClassInfo,                                                        \
    .Create = ::Quorvane::ComponentCreator<Self>() __VA_OPT__(, ) __VA_ARGS__                         \
  }

// A class's published fields and handlers, each named once, in two lists of
// the class: FIELDS(FIELD), whose every entry FIELD(TLabel, Label1) is a
// field `TLabel* Label1`, and METHODS(METHOD), whose every entry
// METHOD(btnStartClick) is a handler `void btnStartClick(TComponent*
// sender)`; QUORVANE_NO_FIELDS and QUORVANE_NO_METHODS are the empty lists.
// In the class body, FIELDS(QUORVANE_FIELD_MEMBER) and
// METHODS(QUORVANE_METHOD_MEMBER) declare the members. In its file,
// QUORVANE_PUBLISHING_CLASS_INFO(Self, Base, FIELDS, METHODS, ...) defines
// the constant tables Self##Fields and Self##Methods of their entries, then
// Self::ClassInfo with them and the further lists designated, as
// QUORVANE_CLASS_INFO does:
//   QUORVANE_PUBLISHING_CLASS_INFO(TFormMain, TForm, QUORVANE_FORM_MAIN_FIELDS, QUORVANE_FORM_MAIN_METHODS);
#define QUORVANE_NO_FIELDS(FIELD)
#define QUORVANE_NO_METHODS(METHOD)
#define QUORVANE_FIELD_MEMBER(Class, Name) Class* Name = nullptr;
#define QUORVANE_METHOD_MEMBER(Name) void Name(::Quorvane::TComponent* sender);
#define QUORVANE_FIELD_ENTRY(Class, Name) \
  ::Quorvane::FieldEntry<Class>(#Name, [](auto& owner) -> Class*& { return owner.Name; }),
#define QUORVANE_METHOD_ENTRY(Name) \
  ::Quorvane::MethodEntry(#Name, [](auto& receiver, ::Quorvane::TComponent* sender) { receiver.Name(sender); }),
#define QUORVANE_PUBLISHING_CLASS_INFO(Self, Base, FIELDS, METHODS, ...)                                         \
  constexpr auto Self##Fields = ::Quorvane::PublishedFields<Self>(std::tuple{FIELDS(QUORVANE_FIELD_ENTRY)});     \
  constexpr auto Self##Methods = ::Quorvane::PublishedMethods<Self>(std::tuple{METHODS(QUORVANE_METHOD_ENTRY)}); \
  QUORVANE_CLASS_INFO(Self, Base, __VA_ARGS__ __VA_OPT__(, ).Methods = Self##Methods, .Fields = Self##Fields)

}  // namespace Quorvane

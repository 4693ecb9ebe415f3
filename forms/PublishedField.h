// The published fields of a form class: members that the form layer points
// at the component of the same name once the stored layout has created it,
// as TFormMain::Label1 is pointed at the label named Label1.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace Quorvane {

class TForm;

struct TPublishedField {
  std::string_view Name;
  const TClassInfo* Class;  // the class the field holds, for messages
  // Points the field at the component; false when the component is not of
  // the field's class.
  bool (*Assign)(TForm& form, TComponent& component);
};

namespace PublishedFieldDetail {
template <typename Field>
struct FieldTraits;
template <typename Form, typename Component>
struct FieldTraits<Component* Form::*> {
  using FormClass = Form;
  using ComponentClass = Component;
};
}  // namespace PublishedFieldDetail

// The TPublishedField of a member `TLabel* TFormMain::Label1`:
// PublishedField<&TFormMain::Label1>("Label1").
template <auto Field>
constexpr TPublishedField PublishedField(std::string_view name) {
  using Traits = PublishedFieldDetail::FieldTraits<decltype(Field)>;
  return TPublishedField{name, &Traits::ComponentClass::ClassInfo, [](TForm& form, TComponent& component) {
                           auto* typed = dynamic_cast<typename Traits::ComponentClass*>(&component);
                           if (typed == nullptr) return false;
                           static_cast<typename Traits::FormClass&>(form).*Field = typed;
                           return true;
                         }};
}

}  // namespace Quorvane

#include "forms/FormBuilder.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "forms/BuiltInLayouts.h"
#include "forms/Form.h"
#include "forms/LayoutError.h"
#include "forms/StoredLayout.h"
#include "platform/ClassRegistry.h"

namespace Quorvane {

namespace {

std::string ChoicesText(std::span<const std::string_view> choices) {
  std::string text;
  for (const std::string_view choice : choices) text += (text.empty() ? "" : ", ") + std::string(choice);
  return text;
}

bool IsChoice(const TPropertyInfo& property, std::string_view name) {
  return FindChoice(property.Choices, name).has_value();
}

// Applies the stored settings of one component, in stored order.
class TSettingsWriter {
 public:
  TSettingsWriter(TForm& form, const TStoredLayout& layout) : FForm(form), FLayout(layout) {}

  void Apply(TComponent& component, const TClassInfo& info, const TStoredComponent& stored) const {
    for (const TStoredProperty& property : stored.Properties) {
      const TPropertyInfo* target = info.FindProperty(property.Name);
      if (target == nullptr) Fail(property, std::string(info.Name) + " has no property " + Quoted(property.Name));
      const TPropertyValue value = Convert(*target, property, stored.Name);
      try {
        target->Write(component, value);
      } catch (const TPropertyValueError& error) {
        Fail(property, property.Name + " of " + stored.Name + ": " + error.what());
      }
    }
  }

 private:
  [[noreturn]] void Fail(const TStoredProperty& property, std::string_view what) const {
    throw TLayoutError(FLayout.Origin, property.Line, what);
  }

  TPropertyValue Convert(const TPropertyInfo& target, const TStoredProperty& property,
                         const std::string& componentName) const {
    const TStoredValue& value = property.Value;
    const std::string where = property.Name + " of " + componentName;
    auto mismatch = [&](std::string_view wanted) {
      Fail(property, where + " takes " + std::string(wanted) + ", not " + std::string(KindName(value.Kind)));
    };
    switch (target.Type) {
      case TPropertyType::Integer: {
        if (value.Kind != TStoredValueKind::Integer) mismatch("an integer");
        int64_t integer = 0;
        const char* end = value.Text.data() + value.Text.size();
        const auto [stop, error] = std::from_chars(value.Text.data(), end, integer);
        if (error != std::errc() || stop != end) Fail(property, where + ": " + value.Text + " is beyond 64 bits");
        return integer;
      }
      case TPropertyType::ExtendedFloat:
        if (value.Kind != TStoredValueKind::Integer && value.Kind != TStoredValueKind::Decimal)
          mismatch("a decimal number");
        return TDecimalText{value.Text};
      case TPropertyType::Text:
        if (value.Kind != TStoredValueKind::String) mismatch("a string");
        return value.Text;
      case TPropertyType::Boolean:
        if (value.Kind != TStoredValueKind::Boolean) mismatch("true or false");
        return value.Boolean;
      case TPropertyType::Identifier:
        if (value.Kind != TStoredValueKind::Identifier) mismatch("an identifier");
        if (!IsChoice(target, value.Text))
          Fail(property, where + " is one of " + ChoicesText(target.Choices) + ", not " + value.Text);
        return TIdentifier{value.Text};
      case TPropertyType::IdentifierSet:
        if (value.Kind != TStoredValueKind::Set) mismatch("a set");
        for (const std::string& item : value.Items) {
          if (!IsChoice(target, item))
            Fail(property, where + " holds any of " + ChoicesText(target.Choices) + ", not " + item);
          if (std::count(value.Items.begin(), value.Items.end(), item) > 1)
            Fail(property, where + " holds " + item + " twice");
        }
        return TIdentifierSet{value.Items};
      case TPropertyType::Event: {
        if (value.Kind != TStoredValueKind::Handler) mismatch("a handler (@Name)");
        const TClassInfo& formClass = FForm.ClassType();
        const TMethodInfo* method = formClass.FindMethod(value.Text);
        if (method == nullptr)
          Fail(property, where + ": " + std::string(formClass.Name) + " has no handler " + Quoted(value.Text));
        return TNotifyEvent{&FForm, method->Invoke};
      }
    }
    Fail(property, where + " has a type the layout cannot write");
  }

  TForm& FForm;
  const TStoredLayout& FLayout;
};

}  // namespace

void TFormBuilder::Build(TForm& form, TFormHost& host) {
  const std::string_view formClass = form.ClassType().Name;
  const std::optional<std::string_view> text = FindBuiltInLayout(formClass);
  if (!text) throw TLayoutError("no layout is built in for " + std::string(formClass));
  Build(form, host, ParseStoredLayout(*text, "stored layout of " + std::string(formClass)));
}

void TFormBuilder::Build(TForm& form, TFormHost& host, const TStoredLayout& layout) {
  if (form.FBuilt) throw std::logic_error("the form " + form.Name() + " is built already");
  form.FBuilt = true;
  const TSettingsWriter writer(form, layout);
  const TClassInfo& formClass = form.ClassType();

  // 1. The window, the first block of every parsed layout (StoredLayout.h).
  const TStoredComponent& window = layout.Components.front();
  if (window.ClassName != formClass.Name)
    throw TLayoutError(
        layout.Origin, window.Line,
        "the first block is the window, of class " + std::string(formClass.Name) + ", not " + Quoted(window.ClassName));
  form.SetName(window.Name);
  writer.Apply(form, formClass, window);
  form.MakeWindow(host);

  // 2. Its components, in stored order.
  for (auto stored = layout.Components.begin() + 1; stored != layout.Components.end(); ++stored) {
    const TClassInfo* info = FindComponentClass(stored->ClassName);
    if (info == nullptr)
      throw TLayoutError(layout.Origin, stored->Line,
                         "unknown class " + Quoted(stored->ClassName) + " for " + stored->Name);
    if (info->Create == nullptr)
      throw TLayoutError(layout.Origin, stored->Line, stored->ClassName + " cannot be created by itself");
    const TFieldInfo* field = formClass.FindField(stored->Name);
    if (field == nullptr)
      throw TLayoutError(layout.Origin, stored->Line,
                         std::string(formClass.Name) + " has no field " + Quoted(stored->Name) + " for the " +
                             stored->ClassName + " of that name");
    if (!info->InheritsFrom(*field->Class))
      throw TLayoutError(layout.Origin, stored->Line,
                         stored->Name + " is a " + stored->ClassName + ", but the field " + stored->Name + " of " +
                             std::string(formClass.Name) + " holds a " + std::string(field->Class->Name));
    TComponent& component = *info->Create(&form);
    component.SetName(stored->Name);
    field->Assign(form, component);
    writer.Apply(component, *info, *stored);
  }

  // 3. Every published field has its component.
  for (const TClassInfo* info = &formClass; info != nullptr; info = info->Parent) {
    for (const TFieldInfo& field : info->Fields) {
      if (form.FindComponent(field.Name) == nullptr)
        throw TLayoutError(layout.Origin, window.Line,
                           "the layout has no component for the field " + std::string(field.Name) + " of " +
                               std::string(formClass.Name));
    }
  }

  // 4. Loaded, the components before the form.
  for (TComponent* component : form.Components()) component->Loaded();
  form.Loaded();

  // 5. OnCreate.
  form.DoCreate();
}

}  // namespace Quorvane

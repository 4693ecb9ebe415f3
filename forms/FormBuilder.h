// TFormBuilder: builds a form from its stored layout, in the one order that
// every form is built in. The form keeps its build steps to itself and
// grants them to the builder alone, so a form is built once and nothing
// else can run its OnCreate again.
#pragma once

namespace Quorvane {

class TForm;
class TFormHost;
struct TStoredLayout;

class TFormBuilder {
 public:
  // Builds the form, on the host's window system (Form.h), from the layout
  // built in for its class (BuiltInLayouts.h); a class without one throws
  // TLayoutError.
  static void Build(TForm& form, TFormHost& host);

  // 1. The first block is the window: its class is the form's, its name the
  //    form's, its settings are applied to the form, whose native window is
  //    then made from them on the host's window system.
  // 2. Each further block, in stored order: the component is created by its
  //    class name from the class registry, owned by the form, named,
  //    pointed to by the form's published field of that name, and given its
  //    stored settings through its published-property writers, right after
  //    it was created. Event settings name handler methods of the form's
  //    class.
  // 3. Every published field of the form now points at its component.
  // 4. Each component, then the form, is told that the layout is loaded;
  //    the form then lets its controls take the sizes their texts need,
  //    records their anchors, places its window on the screen, makes their
  //    native controls and sets the tab order (Form.h).
  // 5. The form's OnCreate runs.
  // Anything the layout names that does not exist, a component without a
  // field, a value of the wrong type or outside a property's choices, throws
  // TLayoutError naming it and its line. Building a form a second time
  // throws std::logic_error.
  static void Build(TForm& form, TFormHost& host, const TStoredLayout& layout);
};

}  // namespace Quorvane

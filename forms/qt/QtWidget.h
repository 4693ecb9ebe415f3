// The Qt widget behind a form or a control of the Qt backend, for the
// backend's own tests and tools: every peer of this backend has one.
#pragma once

class QWidget;

namespace Quorvane {

class TControl;
class TForm;

class TQtWidgetPeer {
 public:
  virtual QWidget& Widget() = 0;

 protected:
  ~TQtWidgetPeer() = default;
};

// The form must be built, which makes its controls' widgets too.
QWidget& QtWidget(const TForm& form);
QWidget& QtWidget(const TControl& control);

}  // namespace Quorvane

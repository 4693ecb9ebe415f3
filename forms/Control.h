// TControl: a widget component placed on a form's window: its place and
// size in pixels of the client area, how it follows a resize of that area
// (anchors, or docking to the bottom), and its place in the tab order.
#pragma once

#include <QSize>

#include <cstdint>
#include <memory>

#include "forms/WidgetComponent.h"

namespace Quorvane {

class TControl : public TWidgetComponent {
 public:
  void SetLeft(int64_t left);
  void SetTop(int64_t top);
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  // The edges of the client area whose distances the control keeps: any of
  // akLeft, akTop, akRight, akBottom ([akLeft, akTop] unless set). Anchored
  // to both edges of a side it stretches, to the far edge alone it moves.
  void SetAnchors(TIdentifierSet anchors);
  // alBottom: docked to the bottom edge, spanning the client width; alNone:
  // placed by its anchors.
  void SetAlign(TIdentifier align);
  // Its place among the form's controls that Tab visits, from 0; controls
  // without one are passed over.
  void SetTabOrder(int64_t order);
  int TabOrder() const { return FTabOrder; }

  // Records the anchored distances as the loaded layout has them.
  void Loaded() override;
  // Follows the form's client area to its new size.
  void ParentResized(QSize client);

  static const TClassInfo ClassInfo;

 protected:
  // The widget is placed on the window of the owner, the form.
  TControl(TComponent* owner, std::unique_ptr<QWidget> widget);
  static QWidget* ParentWidgetOf(TComponent* owner);

 private:
  bool FAnchorLeft = true;
  bool FAnchorTop = true;
  bool FAnchorRight = false;
  bool FAnchorBottom = false;
  bool FAlignBottom = false;
  int FTabOrder = -1;
  bool FLoaded = false;
  int FRightDistance = 0;   // from the control's right edge to the client area's, when loaded
  int FBottomDistance = 0;  // from the control's bottom edge to the client area's, when loaded
};

}  // namespace Quorvane

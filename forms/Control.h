// TControl: a widget component placed on a form's window: its place and
// size in pixels of the client area, how it follows a resize of that area
// (anchors, or docking to the bottom), and its place in the tab order. It
// drives its native control through its peer (Backend.h).
#pragma once

#include <cstdint>
#include <memory>

#include "forms/Geometry.h"
#include "forms/WidgetComponent.h"

namespace Quorvane {

class TControlPeer;
class TForm;

class TControl : public TWidgetComponent {
 public:
  ~TControl() override;

  const TRect& BoundsRect() const { return FBounds; }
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
  // What assistive tools such as screen readers call the control, where its
  // own text does not name it: "Log" for a box of log lines.
  void SetAccessibleName(std::string name);
  // Whether it still shows its form's font.
  bool ParentFont() const { return FParentFont; }

  // Paints it now, without returning to the event loop.
  void Repaint();

  // The native control, for the backend's own tools and tests.
  TControlPeer& Peer() { return *FPeer; }
  const TControlPeer& Peer() const { return *FPeer; }

  void SetName(std::string name) override;
  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 protected:
  // A control is owned by its form, and its peer is a native control on
  // the form's window; owner must be a form.
  TControl(TComponent* owner, std::unique_ptr<TControlPeer> peer);
  // The form that is to own a new control; throws std::invalid_argument
  // when owner is not a form.
  static TForm& FormOf(TComponent* owner);

  void SetBounds(const TRect& bounds);
  // Hands the native control its font and place, and records the anchored
  // distances as the loaded layout has them.
  void Loaded() override;
  // Until then the layout's properties arrive one at a time, and the native
  // control is given its place and font once, when they are all known:
  // each change costs the window system a round of messages.
  bool Loading() const { return !FLoaded; }
  // A font property of its own was set: it no longer follows its form's.
  void FontChanged() override;
  // Shows Font() on the native control, once loaded.
  virtual void ShowFont();

 private:
  friend class TForm;
  // Follows the form's client area to its new size.
  void ParentResized(TSize client);
  // The form's font changed; a control with ParentFont takes it.
  void ParentFontChanged(const TFont& font);

  std::unique_ptr<TControlPeer> FPeer;
  TForm& FForm;
  TRect FBounds;
  bool FAnchorLeft = true;
  bool FAnchorTop = true;
  bool FAnchorRight = false;
  bool FAnchorBottom = false;
  bool FAlignBottom = false;
  int FTabOrder = -1;
  bool FParentFont = true;
  bool FLoaded = false;
  int FRightDistance = 0;   // from the control's right edge to the client area's, when loaded
  int FBottomDistance = 0;  // from the control's bottom edge to the client area's, when loaded
};

}  // namespace Quorvane

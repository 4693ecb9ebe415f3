// TControl: a widget component placed on a form's window: its place and
// size in pixels of the client area, how it follows a resize of that area
// (anchors, or docking to the bottom), its place in the tab order and its
// name for assistive tools. It keeps them all; its native control (its
// peer, Backend.h) is made from them once the form's layout is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "forms/Geometry.h"
#include "forms/WidgetComponent.h"

namespace Quorvane {

class TControlPeer;
class TForm;
class TFormPeer;

// What a control stands on, as the control sees it: the form that owns it,
// which gives it the font it starts with and the native window its text is
// measured on. TForm is one; the control needs to know no more of it.
class TControlParent {
 public:
  // The font of a control the layout gives none of its own.
  virtual const TFont& ControlFont() const = 0;
  // The native window; it is made before the controls are created.
  virtual const TFormPeer& Window() const = 0;

 protected:
  ~TControlParent() = default;
};

// The edges of the client area whose distances a control keeps.
enum class TAnchorKind { Left, Top, Right, Bottom };
using TAnchors = TChoiceSet<TAnchorKind>;
// Docked to the bottom edge, spanning the client width; or placed by its anchors.
enum class TAlign { None, Bottom };

class TControl : public TWidgetComponent {
 public:
  QUORVANE_COMPONENT_CLASS();

  ~TControl() override;

  const TRect& BoundsRect() const { return FBounds; }
  void SetLeft(int64_t left);
  void SetTop(int64_t top);
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  // [Left, Top] unless set. Anchored to both edges of a side it stretches,
  // to the far edge alone it moves.
  void SetAnchors(TAnchors anchors);
  void SetAlign(TAlign align);
  // Its place among the form's controls that Tab visits, from 0; -1, the
  // default, for a control Tab passes over.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int64_t order);
  // What assistive tools such as screen readers call the control, where its
  // own text does not name it: "Log" for a box of log lines. Empty: its text.
  const std::string& AccessibleName() const { return FAccessibleName; }
  void SetAccessibleName(std::string name);

  // The native control, for the backend's own tools and tests; nullptr
  // until the form's layout is loaded.
  TControlPeer* Peer() const { return FPeer.get(); }

 protected:
  // A control is owned by its form and stands on the form's window; owner
  // must be a control parent (a form) whose window has been made.
  explicit TControl(TComponent* owner);
  // What a new control is to stand on; throws std::invalid_argument when
  // owner is none.
  static const TControlParent& ParentOf(TComponent* owner);

  // The native window the control stands on.
  const TFormPeer& Window() const { return FParent.Window(); }
  bool HasPeer() const override { return FPeer != nullptr; }

  // Moves or sizes the control, and its native control with it.
  void Place(const TRect& bounds);
  // A new native control for this one on the form's window, made from its
  // properties at its place. The window lists its controls to assistive
  // tools, and stacks them, in the order they are made. Each kind of
  // control declares it, and each backend defines it in its own file of
  // that kind (Backend.h).
  virtual std::unique_ptr<TControlPeer> NewPeer(TFormPeer& window) = 0;
  // Once the native control is made: hands it what the control holds
  // beyond its properties.
  virtual void PeerMade() {}
  // Takes the size its text needs in its font on the window, where the
  // control sizes itself to it; also when its text takes another size than
  // it did.
  virtual void FitText() {}
  bool DockedToTheBottom() const { return FAlign == TAlign::Bottom; }
  // The least height of the control on a side it stretches between both
  // edges: none, unless what it shows needs room (a memo's lines).
  virtual int LeastStretchedHeight() const { return 0; }

 private:
  friend class TForm;
  // Records the anchored distances to the client area as the loaded layout
  // has them, and takes the place they give.
  void Anchor(TSize client);
  // Made by the form once its layout is loaded, in the order a reader meets
  // its controls.
  void MakePeer(TFormPeer& window);
  // Follows the form's client area to its new size.
  void ParentResized(TSize client);
  // The smallest client area in which the control, following it by its
  // anchors, stands whole; a side stretched between both edges shrinks to
  // nothing across and to its least stretched height down.
  TSize LeastClientSize() const;
  void SetStoredBounds(const TRect& bounds, std::string_view setter);

  const TControlParent& FParent;
  std::unique_ptr<TControlPeer> FPeer;
  TRect FBounds;
  TAnchors FAnchors{TAnchorKind::Left, TAnchorKind::Top};
  TAlign FAlign = TAlign::None;
  int FTabOrder = -1;
  std::string FAccessibleName;
  int FRightDistance = 0;   // from the control's right edge to the client area's, when loaded
  int FBottomDistance = 0;  // from the control's bottom edge to the client area's, when loaded
};

}  // namespace Quorvane

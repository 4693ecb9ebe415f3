// TForm: a window built from its stored layout (FormBuilder.h). The layout
// gives the window's own settings, then its components in the order they
// are created; its events name handler methods of the form's class. A class
// derived from TForm describes itself in its ClassInfo (Component.h): its
// published handlers and the fields that point at its components, each
// named once in a list of the class.
//
// The form keeps its window's settings; its native window (its peer,
// Backend.h) is made from them once they are read, before the components,
// on the window system its host gives it, and its controls' native
// controls once the whole layout is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/SystemColour.h"
#include "forms/WidgetComponent.h"

namespace Quorvane {

class TForm;

// What a form is given by whoever builds it (FormBuilder.h): the window
// system its native window is made on, and a hearer of that window's
// closing. The application hosts the forms it creates, and the closing of
// its main form's window ends the program; a test that builds a form
// itself gives the test's application.
class TFormHost {
 public:
  virtual TApplicationPeer& WindowSystem() = 0;
  // The form's window was closed, by its close box or by the program.
  virtual void FormClosed(const TForm& form) = 0;

 protected:
  ~TFormHost() = default;
};

// The frame of every window of the form layer resizes it within its limits.
enum class TBorderStyle { Sizeable };
// SystemMenu comes with the close box.
enum class TBorderIcon { SystemMenu, Minimize, Maximize };

class TForm : public TWidgetComponent, public TControlParent, private TFormEvents {
 public:
  QUORVANE_COMPONENT_CLASS();

  // The window's boxes on its caption bar.
  struct TBorderIcons {
    bool SystemMenu = false;  // with the close box
    bool Minimize = false;
    bool Maximize = false;
  };

  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Changes while the program runs.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string caption);
  // The window's place on the screen and its outer size, frame included
  // (WindowFrame.h): as stored, until the built window is fitted on its
  // screen (ScreenFit.h).
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  void SetLeft(int64_t left);
  void SetTop(int64_t top);
  int Width() const;
  int Height() const;
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  // The size of the client area, where the controls stand; it follows the
  // user's resizing.
  TSize ClientSize() const { return FClientSize; }
  // Limits of the outer width, kept as limits of the client width; 0 for none.
  int MinClientWidth() const { return FMinClientWidth; }
  int MaxClientWidth() const { return FMaxClientWidth; }
  void SetMinWidth(int64_t width);
  void SetMaxWidth(int64_t width);
  void SetBorderStyle(TBorderStyle style);
  const TBorderIcons& BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TChoiceSet<TBorderIcon> icons);
  TSystemColour Color() const { return FColour; }
  void SetColor(TSystemColour colour);
  void SetOnCreate(TNotifyEvent handler) { FOnCreate = handler; }

  void Show();
  // Closes the window; closing the main form ends the application.
  void Close();
  // Paints the window and its controls now, without returning to the event
  // loop: a command that holds the window's thread shows its progress while
  // input waits.
  void Repaint();
  // Tells assistive tools such as screen readers what a command did, where
  // the focus is not: its result, spoken without moving the focus. Nothing
  // on the screen changes.
  void Announce(std::string_view text);

  // The native window, for the backend, its tools and tests; the form must
  // have been built.
  TFormPeer& Peer() const;

 protected:
  bool HasPeer() const override { return FPeer != nullptr; }

 private:
  friend class TFormBuilder;

  // Makes the native window on the host's window system from the settings
  // read so far, the window's own; the host hears of its closing.
  void MakeWindow(TFormHost& host);
  // Once the whole layout is read, these steps in turn.
  void Loaded() override;
  // Each owned component that is a control, in the order of creation.
  std::vector<TControl*> Controls();
  // Lets each control take the size its text needs; what the controls
  // docked to the bottom grew by.
  int FitTexts(const std::vector<TControl*>& controls);
  // The client area grows by what its docked controls grew, so that the
  // controls above them keep their places.
  void GrowForDockedControls(int grown);
  // Records the controls' anchors at the client size the layout gives, and
  // then, where it grew, gives the window that size.
  void AnchorControls(const std::vector<TControl*>& controls, bool grown);
  // Fits the window, at its loaded size, in the available area of its
  // screen (ScreenFit.h), shrinking it no further than its width limit and
  // its controls' anchors allow; the controls follow a new size.
  void PlaceOnScreen();
  // Makes the controls' native controls in the order a reader meets them
  // on the screen: top to bottom, and left to right among those whose tops
  // are level.
  void MakePeersInReadingOrder(std::vector<TControl*> controls);
  // Gives the window the order in which Tab visits the controls.
  void SetTabOrder(const std::vector<TControl*>& controls);
  // Runs OnCreate, once the whole form has been built and loaded.
  void DoCreate();
  // Lets every control follow the client area to its new size.
  void ClientResized(TSize client) override;
  void Closed() override;
  void TextSizesChanged() override;
  // What its controls stand on.
  const TFont& ControlFont() const override { return Font(); }
  const TFormPeer& Window() const override { return Peer(); }

  // Each owned component that is a control, in the order of creation.
  template <typename Action>
  void ForEachControl(Action action);

  TFormHost* FHost = nullptr;  // given with the window
  std::unique_ptr<TFormPeer> FPeer;
  std::string FCaption;
  int FLeft = 0;
  int FTop = 0;
  TSize FClientSize;
  int FMinClientWidth = 0;
  int FMaxClientWidth = 0;
  TBorderIcons FBorderIcons;
  TSystemColour FColour = TSystemColour::BtnFace;
  TNotifyEvent FOnCreate;
  bool FBuilt = false;  // set by the builder: a form is built once
};

}  // namespace Quorvane

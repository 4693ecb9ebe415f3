// TForm: a window built from its stored layout (FormBuilder.h). The layout
// gives the window's own settings, then its components in the order they
// are created; its events name handler methods of the form's class. A class
// derived from TForm describes itself in its ClassInfo: its published
// handlers (Methods) and the fields that point at its components (Fields).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "forms/Backend.h"
#include "forms/WidgetComponent.h"

namespace Quorvane {

class TControl;

class TForm : public TWidgetComponent, private TFormEvents {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(std::string caption);
  // The window's place on the screen and its outer size, frame included
  // (WindowFrame.h).
  void SetLeft(int64_t left);
  void SetTop(int64_t top);
  int Width() const;
  int Height() const;
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  // Limits of the outer width; 0 for none.
  void SetMinWidth(int64_t width);
  void SetMaxWidth(int64_t width);
  // bsSizeable: a frame that resizes the window within its limits.
  void SetBorderStyle(TIdentifier style);
  // Any of biSystemMenu (with the close box), biMinimize, biMaximize.
  void SetBorderIcons(TIdentifierSet icons);
  void SetColor(TIdentifier colour);
  void SetOnCreate(TNotifyEvent handler) { FOnCreate = handler; }

  // The size of the client area, where the controls stand.
  TSize ClientSize() const;

  void Show();
  // Closes the window; closing the main form ends the application.
  void Close();
  // Paints the window and its controls now, without returning to the event
  // loop: a command that holds the window's thread shows its progress while
  // input waits.
  void Repaint();

  // The native window, for the backend's own tools and tests.
  TFormPeer& Peer() { return *FPeer; }
  const TFormPeer& Peer() const { return *FPeer; }

  void SetName(std::string name) override;
  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 protected:
  // The form's window has taken a new font: so do the controls that show
  // their form's.
  void FontChanged() override;

 private:
  friend class TFormBuilder;

  struct TBorderIcons {
    bool SystemMenu = false;
    bool Minimize = false;
    bool Maximize = false;
  };
  // The window's settings that its layout gives, kept until they are all
  // written: the window system is then told each once, not once for each
  // property that touches it.
  struct TPendingSettings {
    std::optional<TBorderIcons> BorderIcons;
    std::optional<TSize> ClientSize;
    bool Position = false;
    bool Font = false;
  };

  // Hands the window the settings written so far; from then on each goes to it as it is set.
  void ApplyWindowSettings();
  void ShowPosition();
  void ShowClientSize(TSize client);
  void ShowBorderIcons(const TBorderIcons& icons);

  // Sets the tab order and gives the first control in it the focus, and
  // tells the window the reading order of its controls: top to bottom, and
  // left to right among those whose tops are level.
  void Loaded() override;
  // Runs OnCreate, once the whole form has been built and loaded.
  void DoCreate();
  // Lets every control follow the client area to its new size.
  void ClientResized(TSize client) override;

  // Each owned component that is a control, in the order of creation.
  template <typename Action>
  void ForEachControl(Action action);

  std::unique_ptr<TFormPeer> FPeer;
  TNotifyEvent FOnCreate;
  int FLeft = 0;
  int FTop = 0;
  bool FBuilt = false;  // set by the builder: a form is built once
  bool FSettingsApplied = false;
  TPendingSettings FPending;
};

}  // namespace Quorvane

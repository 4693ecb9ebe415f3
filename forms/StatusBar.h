// TStatusBar: the bar along the bottom of a window, with a size grip. With
// SimplePanel it shows one panel across its width, whose text is SimpleText.
// Assistive tools read the bar by that text; while it shows none, by its
// AccessibleName, where the toolkit lets the bar be named (Qt does;
// Windows' own accessible object of a status bar reads its panel instead).
#pragma once

#include <string>
#include <string_view>

#include "forms/Backend.h"
#include "forms/Control.h"

namespace Quorvane {

class TStatusBarPeer : public TControlPeer {
 public:
  virtual void SetSimpleText(std::string_view text) = 0;
};

class TStatusBar : public TControl {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TStatusBar(TComponent* owner);

  // Changes while the program runs.
  const std::string& SimpleText() const { return FSimpleText; }
  void SetSimpleText(std::string text);
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool simplePanel);
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool sizeGrip);
  // The desktop's status-bar font rather than its own or the window's.
  bool UseSystemFont() const { return FUseSystemFont; }
  void SetUseSystemFont(bool useSystemFont);

 protected:
  std::unique_ptr<TControlPeer> NewPeer(TFormPeer& window) override;
  // In the desktop's font: at least the height that font needs, as a
  // native status bar sizes itself.
  void FitText() override;

 private:
  std::string FSimpleText;
  bool FSimplePanel = false;
  bool FSizeGrip = false;
  bool FUseSystemFont = false;
};

}  // namespace Quorvane

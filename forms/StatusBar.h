// TStatusBar: the bar along the bottom of a window, with a size grip. With
// SimplePanel it shows one panel across its width, whose text is SimpleText.
#pragma once

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TStatusBarPeer;

class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner);

  std::string SimpleText() const;
  void SetSimpleText(std::string text);
  void SetSimplePanel(bool simplePanel);
  void SetSizeGrip(bool sizeGrip);
  // The desktop's status-bar font rather than its own or the window's.
  void SetUseSystemFont(bool useSystemFont);

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 protected:
  void ShowFont() override;

 private:
  TStatusBarPeer& BarPeer();
  const TStatusBarPeer& BarPeer() const;

  bool FUseSystemFont = false;
};

}  // namespace Quorvane

// TStatusBar: the bar along the bottom of a window, with a size grip. With
// SimplePanel it shows one panel across its width, whose text is SimpleText.
#pragma once

#include <QLabel>
#include <QStatusBar>

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner);

  std::string SimpleText() const;
  void SetSimpleText(std::string text);
  void SetSimplePanel(bool simplePanel);
  void SetSizeGrip(bool sizeGrip);
  // The desktop's status-bar font rather than the window's.
  void SetUseSystemFont(bool useSystemFont);

  static const TClassInfo ClassInfo;

 private:
  QStatusBar& Bar() const;

  QLabel* FSimplePanel;  // owned by the bar
};

}  // namespace Quorvane

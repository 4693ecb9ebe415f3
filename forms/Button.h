// TButton: a push button. The letter after "&" in its caption is its access
// key: shown underlined, and Alt with that letter clicks it. Clicking it by
// mouse, key or access key calls its OnClick handler.
#pragma once

#include <QPushButton>

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner);

  void SetCaption(std::string caption);
  void SetOnClick(TNotifyEvent handler) { FOnClick = handler; }

  static const TClassInfo ClassInfo;

 private:
  QPushButton& Button() const;

  TNotifyEvent FOnClick;
};

}  // namespace Quorvane

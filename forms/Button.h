// TButton: a push button. The letter after "&" in its caption is its access
// key: shown underlined, and Alt with that letter clicks it. Clicking it by
// mouse, key or access key calls its OnClick handler.
#pragma once

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TButtonPeer;

class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner);

  std::string Caption() const;
  void SetCaption(std::string caption);
  void SetOnClick(TNotifyEvent handler) { FOnClick = handler; }

  // What a click does, by whatever means it came: calls OnClick.
  void Click();

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 private:
  TButtonPeer& ButtonPeer();
  const TButtonPeer& ButtonPeer() const;

  TNotifyEvent FOnClick;
};

}  // namespace Quorvane

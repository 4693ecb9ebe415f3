// TButton: a push button. The letter after "&" in its caption is its access
// key: shown underlined, and Alt with that letter clicks it. Clicking it by
// mouse, key or access key calls its OnClick handler.
#pragma once

#include <string>
#include <string_view>

#include "forms/Backend.h"
#include "forms/Control.h"

namespace Quorvane {

// Made with its button, whose Click() it calls on a click by mouse or key.
class TButtonPeer : public TControlPeer {
 public:
  // The letter after "&" is the access key, shown underlined.
  virtual void SetCaption(std::string_view caption) = 0;
};

class TButton : public TControl {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TButton(TComponent* owner);

  // Changes while the program runs.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string caption);
  void SetOnClick(TNotifyEvent handler) { FOnClick = handler; }

  // What a click does, by whatever means it came: calls OnClick.
  void Click();

 protected:
  std::unique_ptr<TControlPeer> NewPeer(TFormPeer& window) override;

 private:
  std::string FCaption;
  TNotifyEvent FOnClick;
};

}  // namespace Quorvane

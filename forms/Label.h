// TLabel: a line of text on a form. With AutoSize it takes the size its
// text needs in its font whenever the text changes, so a long text widens
// it and nothing is clipped.
#pragma once

#include <string>
#include <string_view>

#include "forms/Backend.h"
#include "forms/Control.h"

namespace Quorvane {

class TLabelPeer : public TControlPeer {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
  // The size the caption takes in the label's font: what the label needs
  // to show it whole. Asked just before the label shows that caption.
  virtual TSize CaptionSize(std::string_view caption) = 0;
};

class TLabel : public TControl {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TLabel(TComponent* owner);

  // Changes while the program runs.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string caption);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  // The label heads its window or the part below it: assistive tools
  // present it as a heading, not as a line of text.
  bool Heading() const { return FHeading; }
  void SetHeading(bool heading);

 protected:
  std::unique_ptr<TControlPeer> NewPeer(TFormPeer& window) override;
  // With AutoSize: the size of its text.
  void FitText() override;

 private:
  std::string FCaption;
  bool FAutoSize = false;
  bool FHeading = false;
};

}  // namespace Quorvane

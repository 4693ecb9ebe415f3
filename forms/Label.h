// TLabel: a line of text on a form. With AutoSize it takes the size of its
// text in its font whenever the text or the font changes, so a long text
// widens it and nothing is clipped.
#pragma once

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TLabelPeer;

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);

  std::string Caption() const;
  void SetCaption(std::string caption);
  void SetAutoSize(bool autoSize);
  // The label heads its window or the part below it: assistive tools
  // present it as a heading, not as a line of text.
  void SetHeading(bool heading);

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 protected:
  // Sizes the label to its text in the font it shows, once loaded.
  void ShowFont() override;

 private:
  TLabelPeer& LabelPeer();
  const TLabelPeer& LabelPeer() const;
  void AdjustSize();

  bool FAutoSize = false;
};

}  // namespace Quorvane

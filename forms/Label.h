// TLabel: a line of text on a form. With AutoSize it takes the size of its
// text in its font whenever the text changes, so a long text widens it and
// nothing is clipped.
#pragma once

#include <QLabel>

#include <string>

#include "forms/Control.h"

namespace Quorvane {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);

  std::string Caption() const;
  void SetCaption(std::string caption);
  void SetAutoSize(bool autoSize);

  // Sizes the label to its text in the font the whole layout gave it.
  void Loaded() override;

  static const TClassInfo ClassInfo;

 private:
  QLabel& Label() const;
  void AdjustSize();

  bool FAutoSize = false;
};

}  // namespace Quorvane

// The font of a form or a control: its face, its character height, its
// style and its colour. Empty or zero parts leave the toolkit's own.
#pragma once

#include <string>

#include "forms/SystemColour.h"

namespace Quorvane {

struct TFont {
  std::string Name;  // the face; empty: the toolkit's default
  int Height = 0;    // negative: the character height in pixels (-12 for 12); 0: the toolkit's default
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TSystemColour Colour = TSystemColour::WindowText;

  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace Quorvane

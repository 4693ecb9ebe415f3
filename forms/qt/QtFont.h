// A form layer font on a Qt widget.
#pragma once

class QWidget;

namespace Quorvane {

struct TFont;

// Sets the widget's face, pixel height, style and text colour; the parts the
// font leaves open keep what the widget had.
void ShowFont(QWidget& widget, const TFont& font);

}  // namespace Quorvane

// A form layer font on a Qt widget.
#pragma once

class QFont;
class QWidget;

namespace Quorvane {

struct TFont;

// The face, pixel height and style of the font, over base for the parts
// the font leaves open.
QFont QtFont(const QFont& base, const TFont& font);

// Gives the widget the font, over what it shows now, and the font's colour
// for its text.
void ApplyFont(QWidget& widget, const TFont& font);

}  // namespace Quorvane

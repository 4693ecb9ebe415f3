#include "forms/qt/QtFont.h"

#include <QWidget>

#include "forms/Font.h"
#include "forms/qt/QtSystemColours.h"
#include "forms/qt/QtText.h"

namespace Quorvane {

void ShowFont(QWidget& widget, const TFont& font) {
  QFont face = widget.font();
  if (!font.Name.empty()) face.setFamily(QStringFromText(font.Name));
  if (font.Height < 0) face.setPixelSize(-font.Height);
  face.setBold(font.Bold);
  face.setItalic(font.Italic);
  face.setUnderline(font.Underline);
  face.setStrikeOut(font.StrikeOut);
  widget.setFont(face);
  QPalette palette = widget.palette();
  SetSystemColour(palette, QPalette::WindowText, font.Colour);
  widget.setPalette(palette);
}

}  // namespace Quorvane

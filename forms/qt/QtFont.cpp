#include "forms/qt/QtFont.h"

#include <QFont>
#include <QWidget>

#include "forms/Font.h"
#include "forms/qt/QtSystemColours.h"
#include "forms/qt/QtText.h"

namespace Quorvane {

QFont QtFont(const QFont& base, const TFont& font) {
  QFont face = base;
  if (!font.Name.empty()) face.setFamily(QStringFromText(font.Name));
  if (font.Height < 0) face.setPixelSize(-font.Height);
  face.setBold(font.Bold);
  face.setItalic(font.Italic);
  face.setUnderline(font.Underline);
  face.setStrikeOut(font.StrikeOut);
  return face;
}

void ApplyFont(QWidget& widget, const TFont& font) {
  widget.setFont(QtFont(widget.font(), font));
  QPalette palette = widget.palette();
  SetSystemColour(palette, QPalette::WindowText, font.Colour);
  widget.setPalette(palette);
}

}  // namespace Quorvane

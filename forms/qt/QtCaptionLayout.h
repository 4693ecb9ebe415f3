// A label's caption on the Qt backend, laid out once: the size a label
// sized to it takes and the glyphs the label paints come from one shaping
// of the text, by the rules Qt's own label follows for plain text with no
// flags of note (QPainter::drawText's): nothing wraps, a line break starts
// a line, a tab or a carriage return is a space.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;
class QPaintDevice;

namespace Quorvane {

class TQtCaptionLayout {
 public:
  // The text in the font as it is drawn on the device.
  TQtCaptionLayout(const QString& text, const QFont& font, const QPaintDevice& device);

  // Its lines' bounds in whole pixels: what a plain label that shows it
  // whole asks for.
  QSize Size() const { return FSize; }
  // Draws it in the painter's pen, its top left corner at the point.
  void Draw(QPainter& painter, QPoint topLeft) const;

 private:
  QTextLayout FLayout;
  QSize FSize;
};

}  // namespace Quorvane

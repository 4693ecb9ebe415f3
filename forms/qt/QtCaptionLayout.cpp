#include "forms/qt/QtCaptionLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace Quorvane {

namespace {

// The text drawText lays out. A U+009C (an 8-bit text may hold one) ends
// the first of several variants of a text, of which drawText shows the
// first that fits: a label sized to its text fits the first.
QString AsDrawn(QString text) {
  const qsizetype variants = text.indexOf(QChar(0x9c));
  if (variants >= 0) text.truncate(variants);
  for (QChar& character : text) {
    if (character == u'\r' || character == u'\t')
      character = u' ';
    else if (character == u'\n')
      character = QChar::LineSeparator;
  }
  return text;
}

// drawText's line width for text it does not wrap: 2^24 pixels.
constexpr qreal UnwrappedLineWidth = 0x01000000;

}  // namespace

// Each line starts on a whole pixel, the font's leading below the last;
// an empty text is one line of the font's height and no width.
TQtCaptionLayout::TQtCaptionLayout(const QString& text, const QFont& font, const QPaintDevice& device)
    : FLayout(AsDrawn(text), font, &device) {
  const QFontMetricsF metrics(FLayout.font());
  if (FLayout.text().isEmpty()) {
    FSize = QSize(0, static_cast<int>(std::ceil(metrics.height())));
    return;
  }
  QTextOption option = FLayout.textOption();
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  FLayout.setTextOption(option);
  FLayout.setCacheEnabled(true);
  const qreal leading = metrics.leading();
  qreal height = -leading;
  qreal width = 0;
  FLayout.beginLayout();
  for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
    line.setLineWidth(UnwrappedLineWidth);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
  }
  FLayout.endLayout();
  FSize = QRectF(0, 0, width, height).toAlignedRect().size();
}

void TQtCaptionLayout::Draw(QPainter& painter, QPoint topLeft) const { FLayout.draw(&painter, topLeft); }

}  // namespace Quorvane

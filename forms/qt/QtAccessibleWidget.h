// Places on the screen as assistive tools read and give them: in the
// screen's own pixels. Qt 6.4's AT-SPI bridge hands on the rectangles of
// the accessible interfaces as they are, and Qt's own are in its
// device-independent pixels, so under a scale (QT_SCALE_FACTOR,
// QT_FONT_DPI, Xft.dpi) a tool would look for a control at a fraction of
// where it stands. Every interface of the backend's widgets derives from
// this one, and a text's characters are placed with ScreenPixels.
#pragma once

#include <QAccessibleWidget>

class QPoint;
class QRect;
class QWidget;

namespace Quorvane {

class TQtAccessibleWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  // The widget's place, in screen pixels; none while it is hidden.
  QRect rect() const override;

  // The child at the point, given in screen pixels.
  QAccessibleInterface* childAt(int x, int y) const override;
};

// Where the rectangle, in the widget's own coordinates, stands on the
// screen, in screen pixels, as Qt paints it there.
QRect ScreenPixels(const QWidget& widget, const QRect& rect);

// The point in the widget's own coordinates that covers the screen pixel.
QPoint WidgetPoint(const QWidget& widget, const QPoint& pixel);

}  // namespace Quorvane

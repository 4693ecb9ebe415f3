#include "forms/qt/QtAccessibleWidget.h"

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace Quorvane {

namespace {

// Qt keeps a screen's corner where the window system puts it and scales
// what lies beyond it, so a point's screen pixel is its distance from the
// corner times the ratio, rounded. A window's own corner is known to Qt
// only rounded to its pixels, so it may stand half a scale (at most one
// screen pixel) off; within the window Qt gives each widget the device
// pixels of its corner and size, each scaled and rounded.
struct TWindowPixels {
  explicit TWindowPixels(const QWidget& widget)
      : Window(*widget.window()),
        Ratio(Window.devicePixelRatioF()),
        Corner(ScreenCorner() + (Window.geometry().topLeft() - ScreenCorner()) * Ratio) {}

  QPoint ScreenCorner() const { return Window.screen()->geometry().topLeft(); }

  const QWidget& Window;
  const qreal Ratio;
  const QPoint Corner;  // the window's client area, in screen pixels
};

}  // namespace

QRect ScreenPixels(const QWidget& widget, const QRect& rect) {
  const TWindowPixels window(widget);
  return {window.Corner + widget.mapTo(&window.Window, rect.topLeft()) * window.Ratio, rect.size() * window.Ratio};
}

QPoint WidgetPoint(const QWidget& widget, const QPoint& pixel) {
  const TWindowPixels window(widget);
  const QPointF inWindow = QPointF(pixel - window.Corner) / window.Ratio;
  return widget.mapFrom(&window.Window, QPoint(qFloor(inWindow.x()), qFloor(inWindow.y())));
}

QRect TQtAccessibleWidget::rect() const {
  return widget()->isVisible() ? ScreenPixels(*widget(), widget()->rect()) : QRect();
}

QAccessibleInterface* TQtAccessibleWidget::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* found = child(i);
    if (found != nullptr && found->rect().contains(x, y)) return found;
  }
  return nullptr;
}

}  // namespace Quorvane

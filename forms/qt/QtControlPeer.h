// What every native control of the Qt backend does alike: its widget, a
// child of the form's window, is made with its control's name, place and
// font, and goes with the peer (Backend.h says who owns what).
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/Backend.h"
#include "forms/Control.h"
#include "forms/qt/QtFont.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWidget.h"

namespace Quorvane {

// The window of a form of this backend, on which its controls stand.
inline QWidget& QtWindow(TFormPeer& window) { return dynamic_cast<TQtWidgetPeer&>(window).Widget(); }

template <typename Interface, typename W>
class TQtControlPeer : public Interface, public TQtWidgetPeer {
 public:
  // A new widget on the window, at the control's place, in its font unless
  // the control shows another.
  TQtControlPeer(QWidget& window, const TControl& control, bool ownFont = true) : FWidget(new W(&window)) {
    FWidget->setObjectName(QStringFromText(control.Name()));
    if (!control.AccessibleName().empty()) FWidget->setAccessibleName(QStringFromText(control.AccessibleName()));
    SetBounds(control.BoundsRect());
    if (ownFont) ApplyFont(*FWidget, control.Font());
  }

  ~TQtControlPeer() override { delete FWidget; }

  TQtControlPeer(const TQtControlPeer&) = delete;
  TQtControlPeer& operator=(const TQtControlPeer&) = delete;

  W& Widget() override { return *FWidget; }

  void SetBounds(const TRect& bounds) override {
    FWidget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  }

 private:
  QPointer<W> FWidget;  // nullptr once the window has gone
};

}  // namespace Quorvane

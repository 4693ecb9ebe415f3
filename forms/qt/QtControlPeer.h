// What every native control of the Qt backend does alike: its widget, a
// child of the form's window, takes a name, a place and a font. The window
// owns the widget (Qt's object tree) and destroys it with itself; the peer
// only drives it, for as long as the form lives.
#pragma once

#include <QWidget>

#include <string_view>

#include "forms/Backend.h"
#include "forms/qt/QtFont.h"
#include "forms/qt/QtText.h"
#include "forms/qt/QtWidget.h"

namespace Quorvane {

template <typename Interface, typename W>
class TQtControlPeer : public Interface, public TQtWidgetPeer {
 public:
  // A new widget on the window, which owns it.
  explicit TQtControlPeer(QWidget& window) : FWidget(new W(&window)) {}

  QWidget& Widget() override { return *FWidget; }

  void SetName(std::string_view name) override { FWidget->setObjectName(QStringFromText(name)); }
  void SetAccessibleName(std::string_view name) override { FWidget->setAccessibleName(QStringFromText(name)); }
  void SetBounds(const TRect& bounds) override {
    FWidget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  }
  void SetFont(const TFont& font) override { ShowFont(*FWidget, font); }
  void Repaint() override { FWidget->repaint(); }

 protected:
  W& Native() { return *FWidget; }
  const W& Native() const { return *FWidget; }

 private:
  W* FWidget;  // the window's
};

}  // namespace Quorvane

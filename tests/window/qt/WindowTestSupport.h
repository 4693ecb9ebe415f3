// What the Qt window tests share besides the application (TestApplication.h):
// finding a control's widget by its component name.
#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "forms/qt/QtWidget.h"
#include "tests/window/TestApplication.h"

namespace Quorvane::Testing {

template <typename W>
W& FindWidget(const QWidget& window, const std::string& name) {
  auto* widget = window.findChild<W*>(QString::fromStdString(name));
  if (widget == nullptr) throw std::runtime_error("no widget named " + name);
  return *widget;
}

// Shows the window and waits until it is the active one, so that keys reach it.
bool ShowActive(QWidget& window);

}  // namespace Quorvane::Testing

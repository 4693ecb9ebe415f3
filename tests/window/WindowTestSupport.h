// What the window tests share: the one application object of the test
// process, its regional settings (decimal symbol "." unless a test changes
// it), the main window built from its stored layout, and finding a
// control's widget by its component name.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "forms/Application.h"
#include "forms/qt/QtWidget.h"
#include "tests/support/RegionalSettingsDouble.h"
#include "window/main.h"

namespace Quorvane::Testing {

TApplication& TestApplication();
TRegionalSettingsDouble& TestRegionalSettings();

// FormMain as the program builds it, with whatever counter is installed.
std::unique_ptr<TFormMain> BuildFormMain();

template <typename W>
W& FindWidget(const QWidget& window, const std::string& name) {
  auto* widget = window.findChild<W*>(QString::fromStdString(name));
  if (widget == nullptr) throw std::runtime_error("no widget named " + name);
  return *widget;
}

// Shows the window and waits until it is the active one, so that keys reach it.
bool ShowActive(QWidget& window);

}  // namespace Quorvane::Testing

#include "forms/qt/QtSystemColours.h"

#include <QApplication>

namespace Quorvane {

namespace {

QPalette::ColorRole RoleOf(TSystemColour colour) {
  switch (colour) {
    case TSystemColour::BtnFace: return QPalette::Button;
    case TSystemColour::WindowText: return QPalette::WindowText;
  }
  return QPalette::WindowText;
}

}  // namespace

void SetSystemColour(QPalette& palette, QPalette::ColorRole target, TSystemColour colour) {
  const QPalette system = QApplication::palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setBrush(group, target, system.brush(group, RoleOf(colour)));
}

}  // namespace Quorvane

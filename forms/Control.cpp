#include "forms/Control.h"

#include <array>
#include <limits>
#include <string_view>

#include "forms/Form.h"
#include "forms/LayoutError.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> AnchorNames = {"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::array<std::string_view, 2> AlignNames = {"alNone", "alBottom"};

constexpr TPropertyInfo Properties[] = {
    Published<&TControl::SetLeft>("Left"),
    Published<&TControl::SetTop>("Top"),
    Published<&TControl::SetWidth>("Width"),
    Published<&TControl::SetHeight>("Height"),
    Published<&TControl::SetAnchors>("Anchors", AnchorNames),
    Published<&TControl::SetAlign>("Align", AlignNames),
    Published<&TControl::SetTabOrder>("TabOrder"),
};

}  // namespace

const TClassInfo TControl::ClassInfo{"TControl", &TWidgetComponent::ClassInfo, nullptr, Properties};

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget) : TWidgetComponent(owner, std::move(widget)) {}

QWidget* TControl::ParentWidgetOf(TComponent* owner) {
  auto* form = dynamic_cast<TForm*>(owner);
  return form != nullptr ? &form->Widget() : nullptr;
}

void TControl::SetLeft(int64_t left) { Widget().move(Pixels(left), Widget().y()); }
void TControl::SetTop(int64_t top) { Widget().move(Widget().x(), Pixels(top)); }
void TControl::SetWidth(int64_t width) { Widget().resize(Pixels(width), Widget().height()); }
void TControl::SetHeight(int64_t height) { Widget().resize(Widget().width(), Pixels(height)); }

void TControl::SetAnchors(TIdentifierSet anchors) {
  FAnchorLeft = anchors.Contains("akLeft");
  FAnchorTop = anchors.Contains("akTop");
  FAnchorRight = anchors.Contains("akRight");
  FAnchorBottom = anchors.Contains("akBottom");
}

void TControl::SetAlign(TIdentifier align) { FAlignBottom = align.Name == "alBottom"; }

void TControl::SetTabOrder(int64_t order) {
  if (order < 0 || order > std::numeric_limits<int>::max())
    throw TLayoutValueError("a tab order counts from 0 and stays below 2^31");
  FTabOrder = static_cast<int>(order);
}

void TControl::Loaded() {
  const QWidget* parent = Widget().parentWidget();
  if (parent == nullptr) return;
  FRightDistance = parent->width() - (Widget().x() + Widget().width());
  FBottomDistance = parent->height() - (Widget().y() + Widget().height());
  FLoaded = true;
  ParentResized(parent->size());
}

void TControl::ParentResized(QSize client) {
  if (!FLoaded) return;
  QRect place = Widget().geometry();
  if (FAlignBottom) {
    place = QRect(0, client.height() - place.height(), client.width(), place.height());
  } else {
    // A side anchored to neither edge keeps its place, as one anchored to the near edge does.
    if (FAnchorRight && FAnchorLeft) place.setRight(client.width() - FRightDistance - 1);
    if (FAnchorRight && !FAnchorLeft) place.moveRight(client.width() - FRightDistance - 1);
    if (FAnchorBottom && FAnchorTop) place.setBottom(client.height() - FBottomDistance - 1);
    if (FAnchorBottom && !FAnchorTop) place.moveBottom(client.height() - FBottomDistance - 1);
  }
  Widget().setGeometry(place);
}

}  // namespace Quorvane

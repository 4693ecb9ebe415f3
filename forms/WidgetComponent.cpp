#include "forms/WidgetComponent.h"

#include <array>
#include <string_view>

#include "forms/DisplayText.h"
#include "forms/LayoutError.h"
#include "forms/SystemColours.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> FontStyles = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
// Qt draws Unicode and has no charsets; the controls show 8-bit texts as
// Latin-1 (DisplayText.h), which is what ANSI_CHARSET gives the printable
// ASCII every text of the program consists of.
constexpr std::array<std::string_view, 1> Charsets = {"ANSI_CHARSET"};

constexpr TPropertyInfo Properties[] = {
    Published<&TWidgetComponent::SetFontName>("FontName"),
    Published<&TWidgetComponent::SetFontHeight>("FontHeight"),
    Published<&TWidgetComponent::SetFontStyle>("FontStyle", FontStyles),
    Published<&TWidgetComponent::SetFontColor>("FontColor", SystemColourNames),
    Published<&TWidgetComponent::SetFontCharset>("FontCharset", Charsets),
};

}  // namespace

const TClassInfo TWidgetComponent::ClassInfo{"TWidgetComponent", &TComponent::ClassInfo, nullptr, Properties};

TWidgetComponent::TWidgetComponent(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TComponent(owner), FWidget(std::move(widget)) {}

TWidgetComponent::~TWidgetComponent() = default;

void TWidgetComponent::Rename(std::string name) {
  FWidget->setObjectName(DisplayText(name));
  SetName(std::move(name));
}

int TWidgetComponent::Pixels(int64_t value) {
  if (value < -QWIDGETSIZE_MAX || value > QWIDGETSIZE_MAX)
    throw TLayoutValueError(std::to_string(value) + " pixels is beyond what a window can hold");
  return static_cast<int>(value);
}

void TWidgetComponent::SetFontName(std::string family) {
  QFont font = FWidget->font();
  font.setFamily(DisplayText(family));
  FWidget->setFont(font);
}

void TWidgetComponent::SetFontHeight(int64_t height) {
  if (height >= 0)
    throw TLayoutValueError("a font height is negative, the character height in pixels (-12 for 12 pixels)");
  QFont font = FWidget->font();
  font.setPixelSize(Pixels(-height));
  FWidget->setFont(font);
}

void TWidgetComponent::SetFontStyle(TIdentifierSet style) {
  QFont font = FWidget->font();
  font.setBold(style.Contains("fsBold"));
  font.setItalic(style.Contains("fsItalic"));
  font.setUnderline(style.Contains("fsUnderline"));
  font.setStrikeOut(style.Contains("fsStrikeOut"));
  FWidget->setFont(font);
}

void TWidgetComponent::SetFontColor(TIdentifier colour) {
  QPalette palette = FWidget->palette();
  SetSystemColour(palette, QPalette::WindowText, colour.Name);
  FWidget->setPalette(palette);
}

void TWidgetComponent::SetFontCharset(TIdentifier) {}  // the only choice is what the controls do anyway

}  // namespace Quorvane

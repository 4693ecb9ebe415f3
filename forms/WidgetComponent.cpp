#include "forms/WidgetComponent.h"

#include <stdexcept>

#include "forms/SystemColour.h"

namespace Quorvane {

namespace {

constexpr TChoice<TFontStyle> FontStyles[] = {
    {"fsBold", TFontStyle::Bold},
    {"fsItalic", TFontStyle::Italic},
    {"fsUnderline", TFontStyle::Underline},
    {"fsStrikeOut", TFontStyle::StrikeOut},
};
constexpr TChoice<TFontCharset> Charsets[] = {{"ANSI_CHARSET", TFontCharset::Ansi}};

constexpr TPropertyInfo Properties[] = {
    Published<&TWidgetComponent::SetFontName>("FontName"),
    Published<&TWidgetComponent::SetFontHeight>("FontHeight"),
    Published<&TWidgetComponent::SetFontStyle, FontStyles>("FontStyle"),
    Published<&TWidgetComponent::SetFontColor, SystemColours>("FontColor"),
    Published<&TWidgetComponent::SetFontCharset, Charsets>("FontCharset"),
};

}  // namespace

QUORVANE_CLASS_INFO(TWidgetComponent, TComponent, .Properties = Properties);

TWidgetComponent::TWidgetComponent(TComponent* owner, TFont font) : TComponent(owner), FFont(std::move(font)) {}

void TWidgetComponent::RequireNoPeer(std::string_view setter) const {
  if (HasPeer())
    throw std::logic_error(std::string(setter) + " of " + Name() +
                           " comes too late: its property shapes the native window, made when the form was built");
}

int TWidgetComponent::Pixels(int64_t value) {
  if (value < -MaxPixels || value > MaxPixels)
    throw TPropertyValueError(std::to_string(value) + " pixels is beyond what a window can hold");
  return static_cast<int>(value);
}

void TWidgetComponent::SetFontName(std::string family) {
  RequireNoPeer(__func__);
  FFont.Name = std::move(family);
}

void TWidgetComponent::SetFontHeight(int64_t height) {
  RequireNoPeer(__func__);
  if (height >= 0)
    throw TPropertyValueError("a font height is negative, the character height in pixels (-12 for 12 pixels)");
  FFont.Height = -Pixels(-height);
}

void TWidgetComponent::SetFontStyle(TFontStyles style) {
  RequireNoPeer(__func__);
  FFont.Bold = style.Contains(TFontStyle::Bold);
  FFont.Italic = style.Contains(TFontStyle::Italic);
  FFont.Underline = style.Contains(TFontStyle::Underline);
  FFont.StrikeOut = style.Contains(TFontStyle::StrikeOut);
}

void TWidgetComponent::SetFontColor(TSystemColour colour) {
  RequireNoPeer(__func__);
  FFont.Colour = colour;
}

void TWidgetComponent::SetFontCharset(TFontCharset) {}  // the only choice is what every font does anyway

}  // namespace Quorvane

#include "forms/WidgetComponent.h"

#include <array>
#include <stdexcept>

#include "forms/LayoutError.h"
#include "forms/SystemColour.h"

namespace Quorvane {

namespace {

constexpr std::array<std::string_view, 4> FontStyles = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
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

TWidgetComponent::TWidgetComponent(TComponent* owner, TFont font) : TComponent(owner), FFont(std::move(font)) {}

void TWidgetComponent::RequireNoPeer(std::string_view property) const {
  if (HasPeer())
    throw std::logic_error(std::string(property) + " of " + Name() +
                           " shapes its native window, which is made when the form is built: set it before");
}

int TWidgetComponent::Pixels(int64_t value) {
  if (value < -MaxPixels || value > MaxPixels)
    throw TLayoutValueError(std::to_string(value) + " pixels is beyond what a window can hold");
  return static_cast<int>(value);
}

void TWidgetComponent::SetFontName(std::string family) {
  RequireNoPeer("FontName");
  FFont.Name = std::move(family);
}

void TWidgetComponent::SetFontHeight(int64_t height) {
  RequireNoPeer("FontHeight");
  if (height >= 0)
    throw TLayoutValueError("a font height is negative, the character height in pixels (-12 for 12 pixels)");
  FFont.Height = -Pixels(-height);
}

void TWidgetComponent::SetFontStyle(TIdentifierSet style) {
  RequireNoPeer("FontStyle");
  FFont.Bold = style.Contains("fsBold");
  FFont.Italic = style.Contains("fsItalic");
  FFont.Underline = style.Contains("fsUnderline");
  FFont.StrikeOut = style.Contains("fsStrikeOut");
}

void TWidgetComponent::SetFontColor(TIdentifier colour) {
  RequireNoPeer("FontColor");
  const std::optional<TSystemColour> named = SystemColourNamed(colour.Name);
  if (!named) throw TLayoutValueError(Quoted(colour.Name) + " is not a system colour");
  FFont.Colour = *named;
}

void TWidgetComponent::SetFontCharset(TIdentifier) {}  // the only choice is what every font does anyway

}  // namespace Quorvane

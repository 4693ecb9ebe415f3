// TWidgetComponent: a component shown on screen, the window of a form or a
// control on it. It carries the font that the window and its controls
// share: a control's font is its form's until the layout sets one of its own.
#pragma once

#include <cstdint>
#include <string>

#include "forms/Font.h"
#include "platform/Component.h"

namespace Quorvane {

class TWidgetComponent : public TComponent {
 public:
  const TFont& Font() const { return FFont; }
  void SetFontName(std::string family);
  // Negative: the character height in pixels (-12 for a 12-pixel font).
  void SetFontHeight(int64_t height);
  // Any of fsBold, fsItalic, fsUnderline, fsStrikeOut.
  void SetFontStyle(TIdentifierSet style);
  void SetFontColor(TIdentifier colour);
  // ANSI_CHARSET, the only one: every text is 8-bit and printable ASCII.
  void SetFontCharset(TIdentifier charset);

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

  // The most pixels a place or size may count, either way: what the
  // toolkits can all hold.
  static constexpr int64_t MaxPixels = (int64_t{1} << 24) - 1;

 protected:
  TWidgetComponent(TComponent* owner, TFont font);

  // A font property was set: show the font now.
  virtual void FontChanged() = 0;
  // Takes another font whole (a control its form's), without FontChanged.
  void ReplaceFont(const TFont& font) { FFont = font; }

  // A stored pixel count; one beyond MaxPixels throws TLayoutValueError.
  static int Pixels(int64_t value);

 private:
  TFont FFont;
};

}  // namespace Quorvane

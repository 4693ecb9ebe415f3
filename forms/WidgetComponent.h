// TWidgetComponent: a component shown on screen, the window of a form or a
// control on it. It carries the font that the window and its controls
// share: a control starts with its form's, read before the control is
// created, until the layout sets one of its own.
//
// Most properties shape the native window or control, which the backend
// makes once from them when the form is built (Backend.h); they are set by
// the stored layout, before then, and setting one later is a mistake of the
// program that throws std::logic_error. The few that change while the
// program runs (captions, texts, the log's lines) say so and reach the
// native side at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/Font.h"
#include "platform/Component.h"

namespace Quorvane {

enum class TFontStyle { Bold, Italic, Underline, StrikeOut };
using TFontStyles = TChoiceSet<TFontStyle>;
// ANSI_CHARSET, the only one: every text is 8-bit and printable ASCII.
enum class TFontCharset { Ansi };

class TWidgetComponent : public TComponent {
 public:
  QUORVANE_COMPONENT_CLASS();

  const TFont& Font() const { return FFont; }
  void SetFontName(std::string family);
  // Negative: the character height in pixels (-12 for a 12-pixel font).
  void SetFontHeight(int64_t height);
  void SetFontStyle(TFontStyles style);
  void SetFontColor(TSystemColour colour);
  void SetFontCharset(TFontCharset charset);

  // The most pixels a place or size may count, either way: what the
  // toolkits can all hold.
  static constexpr int64_t MaxPixels = (int64_t{1} << 24) - 1;

 protected:
  TWidgetComponent(TComponent* owner, TFont font);

  // Whether the native window or control has been made.
  virtual bool HasPeer() const = 0;
  // Called first by the writer of every property that shapes the native
  // side, with its own name (__func__): throws std::logic_error, naming the
  // writer, once that has been made.
  void RequireNoPeer(std::string_view setter) const;

  // A stored pixel count; one beyond MaxPixels throws TPropertyValueError.
  static int Pixels(int64_t value);

 private:
  TFont FFont;
};

}  // namespace Quorvane

#include "forms/ScreenFit.h"

#include <algorithm>

namespace Quorvane {

namespace {

// One axis of the rule: never longer than it was, shortened to the area
// but not below least; then as near its place as the area lets it stand.
TSpan FitSpan(TSpan window, int least, TSpan area) {
  const int length = std::min(window.Length, std::max(area.Length, least));
  return {std::max(area.Start, std::min(window.Start, area.Start + area.Length - length)), length};
}

}  // namespace

TRect FitInArea(const TRect& window, TSize least, const TRect& area) {
  if (area.Width <= 0 || area.Height <= 0) return window;
  const TSpan across = FitSpan({window.Left, window.Width}, least.Width, {area.Left, area.Width});
  const TSpan down = FitSpan({window.Top, window.Height}, least.Height, {area.Top, area.Height});
  return {across.Start, down.Start, across.Length, down.Length};
}

}  // namespace Quorvane

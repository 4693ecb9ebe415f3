// A form layer font as a GDI font, made at the DPI its window is shown at.
#pragma once

#include <windows.h>

#include "forms/Font.h"

namespace Quorvane {

// Owns its GDI font; the windows that show it must have let go of it (they
// are destroyed, or shown another) before it goes.
class TWin32Font {
 public:
  TWin32Font() = default;
  TWin32Font(const TFont& font, int dpi);
  ~TWin32Font();
  TWin32Font(TWin32Font&& other) noexcept : FHandle(other.FHandle) { other.FHandle = nullptr; }
  TWin32Font& operator=(TWin32Font&& other) noexcept;
  TWin32Font(const TWin32Font&) = delete;
  TWin32Font& operator=(const TWin32Font&) = delete;

  // nullptr where the system made none.
  HFONT Handle() const { return FHandle; }

 private:
  HFONT FHandle = nullptr;
};

// COLOR_BTNFACE, COLOR_WINDOWTEXT, ...: the system's index of the colour.
int SystemColourIndex(TSystemColour colour);

}  // namespace Quorvane

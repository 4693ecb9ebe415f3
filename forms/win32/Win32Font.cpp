#include "forms/win32/Win32Font.h"

#include <cstring>
#include <utility>

#include "forms/win32/Win32Dpi.h"

namespace Quorvane {

namespace {

// The desktop's font for the text of windows and dialogs, at the DPI; the
// system gives it at its own.
LOGFONTA MessageFont(int dpi) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    LOGFONTA face{};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    return face;
  }
  metrics.lfMessageFont.lfHeight = ::MulDiv(metrics.lfMessageFont.lfHeight, dpi, Win32Dpi::Of(nullptr));
  return metrics.lfMessageFont;
}

}  // namespace

// What the font leaves open is the desktop's.
TWin32Font::TWin32Font(const TFont& font, int dpi) {
  LOGFONTA face = MessageFont(dpi);
  if (!font.Name.empty()) {
    std::strncpy(face.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
    face.lfFaceName[LF_FACESIZE - 1] = '\0';
  }
  // Negative asks for the character height, leading left out; positive for
  // the height of the cell.
  if (font.Height != 0) face.lfHeight = Win32Dpi::Scaled(font.Height, dpi);
  face.lfWidth = 0;
  face.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  face.lfItalic = font.Italic;
  face.lfUnderline = font.Underline;
  face.lfStrikeOut = font.StrikeOut;
  face.lfCharSet = ANSI_CHARSET;
  FHandle = ::CreateFontIndirectA(&face);
}

TWin32Font::~TWin32Font() {
  if (FHandle != nullptr) ::DeleteObject(FHandle);
}

TWin32Font& TWin32Font::operator=(TWin32Font&& other) noexcept {
  std::swap(FHandle, other.FHandle);
  return *this;
}

int SystemColourIndex(TSystemColour colour) {
  switch (colour) {
    case TSystemColour::BtnFace: return COLOR_BTNFACE;
    case TSystemColour::WindowText: return COLOR_WINDOWTEXT;
  }
  return COLOR_WINDOWTEXT;
}

}  // namespace Quorvane

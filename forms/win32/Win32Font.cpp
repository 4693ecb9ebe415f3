#include "forms/win32/Win32Font.h"

#include <cstring>
#include <utility>

#include "forms/win32/Win32Dpi.h"

namespace Quorvane {

// What the font leaves open is the desktop's font for controls.
TWin32Font::TWin32Font(const TFont& font, int dpi) {
  LOGFONTA face{};
  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
  if (!font.Name.empty()) {
    std::strncpy(face.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
    face.lfFaceName[LF_FACESIZE - 1] = '\0';
  }
  // A negative height asks for the character height, leading left out; the
  // desktop's own is at its DPI already.
  if (font.Height < 0) face.lfHeight = Win32Dpi::Scaled(font.Height, dpi);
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

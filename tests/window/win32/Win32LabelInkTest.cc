// Every label of the main window shows its whole text on Win32, whatever
// the renderer does at its edge: the ink of its text drawn with room to
// spare ends inside the label, and the label's own pixels on the screen
// hold all of it. For each label, for value texts ending in each digit, at
// the layout's 96 DPI and at 144.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/win32/Win32Window.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

// The message a per-monitor aware window gets when its monitor's DPI changes.
constexpr UINT DpiChangedMessage = 0x02E0;

// 32-bit pixels of a width and height, which GDI draws or copies into.
class TPixels {
 public:
  TPixels(HDC like, int width, int height) : FWidth(width), FHeight(height), FContext(::CreateCompatibleDC(like)) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    FBitmap = ::CreateDIBSection(FContext, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    FBits = static_cast<const std::uint32_t*>(bits);
    FPrevious = ::SelectObject(FContext, FBitmap);
  }
  ~TPixels() {
    ::SelectObject(FContext, FPrevious);
    ::DeleteObject(FBitmap);
    ::DeleteDC(FContext);
  }
  TPixels(const TPixels&) = delete;
  TPixels& operator=(const TPixels&) = delete;

  HDC Context() const { return FContext; }

  // One past the last column that holds a pixel other than the background's.
  int InkEnd(std::uint32_t background) const {
    ::GdiFlush();
    int end = 0;
    for (int y = 0; y < FHeight; ++y) {
      for (int x = FWidth - 1; x >= end; --x) {
        if ((FBits[y * FWidth + x] & 0xFFFFFF) != (background & 0xFFFFFF)) {
          end = x + 1;
          break;
        }
      }
    }
    return end;
  }

 private:
  int FWidth;
  int FHeight;
  HDC FContext;
  HBITMAP FBitmap = nullptr;
  const std::uint32_t* FBits = nullptr;
  HGDIOBJ FPrevious = nullptr;
};

std::uint32_t AsPixel(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

struct TInk {
  int Width;  // the label's, on the screen
  int Drawn;  // where the ink of its text ends, drawn with room to spare
  int Shown;  // where the ink ends in the label's own pixels on the screen
};

TInk InkOf(HWND label) {
  RECT client{};
  ::GetClientRect(label, &client);
  const std::string text = WindowText(label);
  const HDC screen = ::GetDC(label);
  const auto font = reinterpret_cast<HFONT>(::SendMessageA(label, WM_GETFONT, 0, 0));
  TPixels wide(screen, 3 * client.right + 40, client.bottom);
  RECT area{0, 0, 3 * client.right + 40, client.bottom};
  const COLORREF background = ::GetSysColor(COLOR_BTNFACE);
  const HBRUSH brush = ::CreateSolidBrush(background);
  ::FillRect(wide.Context(), &area, brush);
  ::DeleteObject(brush);
  const HGDIOBJ previous = ::SelectObject(wide.Context(), font);
  ::SetBkMode(wide.Context(), TRANSPARENT);
  ::SetTextColor(wide.Context(), ::GetSysColor(COLOR_WINDOWTEXT));
  ::DrawTextA(wide.Context(), text.c_str(), -1, &area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  ::SelectObject(wide.Context(), previous);

  TPixels shown(screen, client.right, client.bottom);
  ::BitBlt(shown.Context(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  ::ReleaseDC(label, screen);
  return {client.right, wide.InkEnd(AsPixel(background)), shown.InkEnd(AsPixel(background))};
}

class Win32LabelInkTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowActive(*FForm)); }

  void ExpectWhole(const std::string& where) {
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
      const HWND label = FindControl(*FForm, name);
      ::RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      ProcessMessages();
      const TInk ink = InkOf(label);
      EXPECT_LE(ink.Drawn, ink.Width) << name << " \"" << WindowText(label) << "\" " << where;
      EXPECT_EQ(ink.Shown, ink.Drawn) << name << " \"" << WindowText(label) << "\" " << where;
    }
  }

  // Each digit ends the value text once, in a short and a long value.
  void ExpectWholeForEveryLastDigit(const std::string& where) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      for (const std::string& value : {std::string(1, digit), std::string("801.34") + digit}) {
        FForm->Label3->SetCaption("Elapsed Time / msec = " + value);
        ExpectWhole(where);
      }
    }
  }

  TCounterDouble FCounter{10000000};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
};

TEST_F(Win32LabelInkTest, EveryLabelShowsItsWholeTextAt96Dpi) { ExpectWholeForEveryLastDigit("at 96 DPI"); }

// As the system tells a window that moved to a monitor of 144 DPI.
TEST_F(Win32LabelInkTest, EveryLabelShowsItsWholeTextAt144Dpi) {
  const HWND window = Win32Handle(*FForm);
  RECT place{};
  ::GetWindowRect(window, &place);
  RECT suggested{place.left, place.top, place.left + (place.right - place.left) * 3 / 2,
                 place.top + (place.bottom - place.top) * 3 / 2};
  ::SendMessageA(window, DpiChangedMessage, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  ProcessMessages();
  const HWND label = FindControl(*FForm, "Label3");
  LOGFONTA face{};
  ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(label, WM_GETFONT, 0, 0)), sizeof face, &face);
  ASSERT_EQ(face.lfHeight, -18);  // 12 pixels at 96 DPI
  ExpectWholeForEveryLastDigit("at 144 DPI");
}

}  // namespace
}  // namespace Quorvane::Testing

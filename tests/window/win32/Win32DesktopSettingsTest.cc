// What a Win32 form takes from the desktop: the message font, for a font
// its layout leaves open, and the colour scheme's changes, which the common
// controls hear of only from their window.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/Form.h"
#include "forms/FormBuilder.h"
#include "forms/Label.h"
#include "forms/StoredLayout.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

LOGFONTA FontOf(HWND window) {
  LOGFONTA face{};
  ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)), sizeof face, &face);
  return face;
}

#define PLAIN_FIELDS(FIELD) \
  FIELD(TLabel, Plain)      \
  FIELD(TLabel, Bold)

class TPlainForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  PLAIN_FIELDS(QUORVANE_FIELD_MEMBER)
};
QUORVANE_PUBLISHING_CLASS_INFO(TPlainForm, TForm, PLAIN_FIELDS, QUORVANE_NO_METHODS);

// No face, no height: the desktop's message font; a style of its own over it.
TEST(Win32DesktopSettingsTest, AFontTheLayoutLeavesOpenIsTheDesktopsMessageFont) {
  TPlainForm form(nullptr);
  TFormBuilder::Build(form, TestApplication(),
                      ParseStoredLayout(R"(TPlainForm Form {
  Width = 200
  Height = 100
}
TLabel Plain {
  Caption = "Plain"
}
TLabel Bold {
  Top = 20
  Caption = "Bold"
  FontStyle = [fsBold]
}
)",
                                        "plain layout"));
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  for (const char* name : {"Plain", "Bold"}) {
    const LOGFONTA face = FontOf(FindControl(form, name));
    EXPECT_STREQ(face.lfFaceName, metrics.lfMessageFont.lfFaceName) << name;
    EXPECT_EQ(face.lfHeight, metrics.lfMessageFont.lfHeight) << name;
  }
  EXPECT_EQ(FontOf(FindControl(form, "Bold")).lfWeight, FW_BOLD);
}

LRESULT CALLBACK CountColourChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR count) {
  if (message == WM_SYSCOLORCHANGE) ++*reinterpret_cast<int*>(count);
  return ::DefSubclassProc(window, message, wParam, lParam);
}

TEST(Win32DesktopSettingsTest, TheStatusBarHearsOfANewColourScheme) {
  TCounterDouble counter(1193180);
  const std::unique_ptr<TFormMain> form = BuildFormMain();
  const HWND bar = FindControl(*form, "StatusBar1");
  int changes = 0;
  ASSERT_TRUE(::SetWindowSubclass(bar, &CountColourChanges, 1, reinterpret_cast<DWORD_PTR>(&changes)));
  // What the system sends every top-level window when the scheme changes.
  ::SendMessageA(Win32Handle(*form), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(changes, 1);
  ::RemoveWindowSubclass(bar, &CountColourChanges, 1);
}

}  // namespace
}  // namespace Quorvane::Testing

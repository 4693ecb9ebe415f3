// The two orders of a Win32 form: its child windows, which accessibility
// tools list, in the order a reader meets the controls on the screen; and
// Tab in the form's tab order, which may differ, with Enter on the focused
// button whatever stands before it.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/FormBuilder.h"
#include "forms/Label.h"
#include "forms/StoredLayout.h"
#include "forms/win32/Win32Window.h"
#include "tests/support/CounterDouble.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

// The component names of the window's children, as an accessibility
// client walks them.
std::vector<std::string> ChildNames(HWND window) {
  std::vector<std::string> names;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const TWin32ChildPeer* peer = TWin32ChildPeer::Of(child);
    names.push_back(peer != nullptr ? peer->Name() : "(not a control)");
  }
  return names;
}

// The number of children the window's accessible object lists.
long AccessibleChildCount(HWND window) {
  static const HRESULT com = ::CoInitialize(nullptr);
  static_cast<void>(com);
  IAccessible* accessible = nullptr;
  // __uuidof: the 64-bit import library's IID_IAccessible is no identifier.
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
    return -1;
  long count = -1;
  if (FAILED(accessible->get_accChildCount(&count))) count = -1;
  accessible->Release();
  return count;
}

std::string FocusName(HWND window) {
  const HWND focus = ::GetFocus();
  const TWin32ChildPeer* peer = TWin32ChildPeer::Of(focus);
  return peer != nullptr && ::IsChild(window, focus) ? peer->Name() : "(none of the window's)";
}

TEST(Win32DialogOrderTest, TheMainWindowsChildrenComeInReadingOrder) {
  TCounterDouble counter(1193180);
  const std::unique_ptr<TFormMain> form = BuildFormMain();
  const std::vector<std::string> expected = {"Label4", "Label1",  "Label2",   "Label3",  "btnStart", "btnStop",
                                             "btnLap", "btnTest", "btnClear", "btnExit", "Memo1",    "StatusBar1"};
  EXPECT_EQ(ChildNames(Win32Handle(*form)), expected);
  EXPECT_EQ(AccessibleChildCount(Win32Handle(*form)), static_cast<long>(expected.size()));
}

// A label stands first; Tab goes Right, Middle, Left, against the reading order.
constexpr std::string_view OrdersLayout = R"(TOrdersForm Orders {
  Caption = "Orders"
  Left = 40
  Top = 40
  Width = 288
  Height = 127
}
TLabel Heading {
  Left = 8
  Top = 8
  Caption = "Heading"
  AutoSize = true
}
TButton Left {
  Left = 8
  Top = 40
  Width = 75
  Height = 25
  Caption = "&Left"
  TabOrder = 2
  OnClick = @LeftClick
}
TButton Middle {
  Left = 96
  Top = 40
  Width = 75
  Height = 25
  Caption = "&Middle"
  TabOrder = 1
  OnClick = @MiddleClick
}
TButton Right {
  Left = 184
  Top = 40
  Width = 75
  Height = 25
  Caption = "&Right"
  TabOrder = 0
  OnClick = @RightClick
}
)";

#define ORDERS_FIELDS(FIELD) \
  FIELD(TLabel, Heading)     \
  FIELD(TButton, Left)       \
  FIELD(TButton, Middle)     \
  FIELD(TButton, Right)

class TOrdersForm : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();
  using TForm::TForm;
  ORDERS_FIELDS(QUORVANE_FIELD_MEMBER)
  std::vector<std::string> Clicks;
  void LeftClick(TComponent*) { Clicks.push_back("Left"); }
  void MiddleClick(TComponent*) { Clicks.push_back("Middle"); }
  void RightClick(TComponent*) { Clicks.push_back("Right"); }
};

#define ORDERS_METHODS(METHOD) \
  METHOD(LeftClick)            \
  METHOD(MiddleClick)          \
  METHOD(RightClick)

QUORVANE_PUBLISHING_CLASS_INFO(TOrdersForm, TForm, ORDERS_FIELDS, ORDERS_METHODS);

TEST(Win32DialogOrderTest, TabFollowsTheTabOrderAndEnterClicksTheFocusedButton) {
  TOrdersForm form(nullptr);
  TFormBuilder::Build(form, TestApplication(), ParseStoredLayout(OrdersLayout, "orders layout"));
  const HWND window = Win32Handle(form);
  EXPECT_EQ(ChildNames(window), (std::vector<std::string>{"Heading", "Left", "Middle", "Right"}));

  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(WaitUntil([&] { return FocusName(window) == "Right"; })) << FocusName(window);
  for (const char* next : {"Middle", "Left", "Right"}) {
    TypeKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusName(window) == next; })) << next << ", not " << FocusName(window);
  }
  TypeKeys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(WaitUntil([&] { return FocusName(window) == "Left"; })) << FocusName(window);

  // The dialog manager finds the default button by its identifier, which is
  // the focused button's alone, though a label comes first among the children.
  TypeKeys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return form.Clicks == std::vector<std::string>{"Left"}; }));
  TypeKeys({VK_SHIFT, VK_TAB});
  TypeKeys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return form.Clicks == std::vector<std::string>{"Left", "Middle"}; }));
  std::vector<int> identifiers;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    identifiers.push_back(::GetDlgCtrlID(child));
  std::sort(identifiers.begin(), identifiers.end());
  EXPECT_EQ(std::adjacent_find(identifiers.begin(), identifiers.end()), identifiers.end());
}

}  // namespace
}  // namespace Quorvane::Testing

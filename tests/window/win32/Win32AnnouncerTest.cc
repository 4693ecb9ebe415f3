// A command's result told to assistive tools the Windows way: the live
// region's text, its polite live setting, the live-region event and the UI
// Automation notification, as the system is asked for them (a double
// records the calls, since Wine implements neither the property services
// nor the notification), and the system's own calls as Wine answers them.
#include <windows.h>

#include <gtest/gtest.h>
#include <initguid.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/win32/Win32Accessibility.h"
#include "forms/win32/Win32Announcer.h"
#include "tests/support/CallLog.h"
#include "tests/support/CounterDouble.h"
#include "tests/support/Installation.h"
#include "tests/window/TestApplication.h"
#include "tests/window/WindowDriver.h"
#include "tests/window/win32/Win32WindowDriver.h"

namespace Quorvane::Testing {
namespace {

// Records each call with the window it names ("region" for the form's live
// region), as the tools that listen have it: with SetListening(false), none.
class TAnnouncementsDouble final : public IWin32Announcements {
 public:
  TAnnouncementsDouble(TCallLog& log, HWND form) : FLog(log), FForm(form) {}

  void SetListening(bool listening) { FListening = listening; }
  void SetTakingLiveSetting(bool taking) { FTaking = taking; }

  bool ToolsListening() override {
    FLog.Record("ToolsListening");
    return FListening;
  }
  bool SetPoliteLiveSetting(HWND region) override {
    FLog.Record("SetPoliteLiveSetting(" + Named(region) + ")");
    return FTaking;
  }
  void NotifyLiveRegionChanged(HWND region) override { FLog.Record("NotifyLiveRegionChanged(" + Named(region) + ")"); }
  bool RaiseNotification(HWND region, std::string_view text) override {
    FLog.Record("RaiseNotification(" + Named(region) + ", " + std::string(text) + ")");
    return true;
  }

 private:
  std::string Named(HWND window) const { return window == Win32AnnouncementRegion(FForm) ? "region" : "elsewhere"; }

  TCallLog& FLog;
  HWND FForm;
  bool FListening = true;
  bool FTaking = true;
  TInstallation<IWin32Announcements> FInstallation{this};
};

using TCalls = std::vector<std::string>;

class Win32AnnouncerTest : public testing::Test {
 protected:
  // The thread's apartment, for the accessible objects and property services
  // the tests ask for as a tool does; the program enters it the same way.
  static void SetUpTestSuite() { static_cast<void>(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }

  HWND Form() const { return Win32Handle(*FForm); }

  TCounterDouble FCounter{1193180};
  std::unique_ptr<TFormMain> FForm = BuildFormMain();
  TCallLog FLog;
};

TEST_F(Win32AnnouncerTest, ResultsGoToAPoliteLiveRegionAndANotificationWhileAToolListens) {
  TAnnouncementsDouble system(FLog, Form());
  EXPECT_EQ(Win32AnnouncementRegion(Form()), nullptr);  // made by the first announcement
  Click(*FForm, "btnStart");
  Click(*FForm, "btnStop");
  const std::string stopped = Announcement(*FForm);
  EXPECT_EQ(stopped.rfind("Stopped: ", 0), 0u) << stopped;
  // Each result its region, the newest; the live setting given once to
  // each region, the event and the notification with every result.
  EXPECT_EQ(FLog.Calls(),
            (TCalls{"ToolsListening", "SetPoliteLiveSetting(region)", "NotifyLiveRegionChanged(region)",
                    "RaiseNotification(region, Started)", "ToolsListening", "SetPoliteLiveSetting(region)",
                    "NotifyLiveRegionChanged(region)", "RaiseNotification(region, " + stopped + ")"}));
}

// Where the property services refuse, as Wine's do, each result asks again.
TEST_F(Win32AnnouncerTest, ALiveSettingRefusedIsAskedForAgain) {
  TAnnouncementsDouble system(FLog, Form());
  system.SetTakingLiveSetting(false);
  Click(*FForm, "btnStart");
  Click(*FForm, "btnClear");
  EXPECT_EQ(FLog.Calls(),
            (TCalls{"ToolsListening", "SetPoliteLiveSetting(region)", "NotifyLiveRegionChanged(region)",
                    "RaiseNotification(region, Started)", "ToolsListening", "SetPoliteLiveSetting(region)",
                    "NotifyLiveRegionChanged(region)", "RaiseNotification(region, Log cleared)"}));
}

// With no tool listening, the region only takes the text: nothing of COM or
// UI Automation is asked for.
TEST_F(Win32AnnouncerTest, WithoutAToolTheRegionOnlyTakesTheText) {
  TAnnouncementsDouble system(FLog, Form());
  system.SetListening(false);
  Click(*FForm, "btnStart");
  Click(*FForm, "btnLap");
  EXPECT_EQ(FLog.Calls(), (TCalls{"ToolsListening", "ToolsListening"}));
  EXPECT_EQ(Announcement(*FForm).rfind("Lap: ", 0), 0u);
}

// The region shows nothing, takes no tab stop and no focus, and comes after
// every control among the window's children: Tab goes round the controls
// as before.
TEST_F(Win32AnnouncerTest, TheRegionShowsNothingAndTakesNoFocus) {
  ASSERT_TRUE(ShowActive(*FForm));
  const HWND start = FindControl(*FForm, "btnStart");
  ASSERT_TRUE(WaitUntil([&] { return ::GetFocus() == start; }));
  Click(*FForm, "btnStart");
  const HWND region = Win32AnnouncementRegion(Form());
  ASSERT_NE(region, nullptr);
  RECT place{};
  ::GetWindowRect(region, &place);
  EXPECT_EQ(place.right - place.left, 0);
  EXPECT_EQ(place.bottom - place.top, 0);
  EXPECT_EQ(::GetWindowLongA(region, GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(::GetWindow(region, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(::GetFocus(), start);
  for (const char* next : {"btnStop", "btnLap", "btnTest", "btnClear", "btnExit", "Memo1", "btnStart"}) {
    TypeKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return ::GetFocus() == FindControl(*FForm, next); })) << next;
  }
}

int ChildCount(HWND window) {
  int count = 0;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) ++count;
  return count;
}

// The region a result will need is made once the window has drawn the last
// one, so that making a window does not hold up the result on the screen:
// the announcement takes it, with the window's children as they were.
TEST_F(Win32AnnouncerTest, TheNextResultsRegionIsMadeAheadAndWaitsLastWithNoText) {
  Click(*FForm, "btnStart");
  const HWND started = Win32AnnouncementRegion(Form());
  ASSERT_NE(started, nullptr);
  const int children = ChildCount(Form());
  // As the window's messages are handled.
  ASSERT_TRUE(WaitUntil([&] { return ChildCount(Form()) == children + 1; })) << "no region made ahead";
  const HWND ahead = ::GetWindow(started, GW_HWNDNEXT);
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(::GetWindow(ahead, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(WindowText(ahead), "");
  EXPECT_EQ(Win32AnnouncementRegion(Form()), started);
  EXPECT_EQ(Announcement(*FForm), "Started");

  Click(*FForm, "btnLap");
  EXPECT_EQ(Win32AnnouncementRegion(Form()), ahead);
  EXPECT_EQ(Announcement(*FForm).rfind("Lap: ", 0), 0u) << Announcement(*FForm);
  EXPECT_EQ(ChildCount(Form()), children + 1);
  EXPECT_EQ(WindowText(started), "Started");  // still read by a tool that heard it late
}

// What a screen reader's WinEvent hook hears with the system's own calls:
// the live-region event from the region, whose accessible name is the
// result. The hook is a tool that listens, so the announcement is made.
std::vector<std::string> HeardNames;

void CALLBACK HearLiveRegion(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT item{};
  if (FAILED(::AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible,
                                         &item))) {
    HeardNames.push_back("(no accessible object)");
    return;
  }
  BSTR name = nullptr;
  const HRESULT named = accessible->get_accName(item, &name);
  HeardNames.push_back(SUCCEEDED(named) && name != nullptr ? std::string(name, name + ::SysStringLen(name))
                                                           : "(no name)");
  ::SysFreeString(name);
  ::VariantClear(&item);
  accessible->Release();
}

// The hook on this process's live-region events, from its making to Stop(),
// which HeardNames holds from empty.
class TLiveRegionHook {
 public:
  TLiveRegionHook() {
    HeardNames.clear();
    FHook = ::SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, &HearLiveRegion,
                              ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  TLiveRegionHook(const TLiveRegionHook&) = delete;
  TLiveRegionHook& operator=(const TLiveRegionHook&) = delete;
  ~TLiveRegionHook() { Stop(); }

  bool Listening() const { return FHook != nullptr; }
  void Stop() {
    if (FHook != nullptr) ::UnhookWinEvent(FHook);
    FHook = nullptr;
  }

 private:
  HWINEVENTHOOK FHook = nullptr;
};

TEST_F(Win32AnnouncerTest, AWinEventHookHearsTheRegionNamedByTheResult) {
  TLiveRegionHook hook;
  ASSERT_TRUE(hook.Listening());
  // The hook hears each event a moment later, from the event loop, and
  // reads the name as it is then.
  Click(*FForm, "btnStart");
  EXPECT_TRUE(WaitUntil([] { return HeardNames.size() == 1; }));
  Click(*FForm, "btnStop");
  EXPECT_TRUE(WaitUntil([] { return HeardNames.size() == 2; }));
  hook.Stop();
  EXPECT_EQ(HeardNames, (std::vector<std::string>{"Started", Announcement(*FForm)}));
}

// Results that come together (a key typed while Test runs acts as it
// ends): the hook hears both events after both results were announced, and
// reads each region's name as it is then, which is each event's own result.
TEST_F(Win32AnnouncerTest, AWinEventHookHearsResultsThatComeTogetherEachByItsOwnName) {
  TLiveRegionHook hook;
  ASSERT_TRUE(hook.Listening());
  Click(*FForm, "btnStart");
  Click(*FForm, "btnLap");
  Click(*FForm, "btnStop");
  const std::string stopped = Announcement(*FForm);
  EXPECT_TRUE(WaitUntil([] { return HeardNames.size() == 3; }));
  hook.Stop();
  ASSERT_EQ(HeardNames.size(), 3u);
  EXPECT_EQ(HeardNames[0], "Started");
  EXPECT_EQ(HeardNames[1].rfind("Lap: ", 0), 0u) << HeardNames[1];
  EXPECT_EQ(HeardNames[2], stopped);
}

// The live setting is what the system's property services make of it, as a
// program asking them directly hears (Wine: E_NOTIMPL).
TEST_F(Win32AnnouncerTest, TheLiveSettingIsThePropertyServicesAnswer) {
  Click(*FForm, "btnStart");
  const HWND region = Win32AnnouncementRegion(Form());
  ASSERT_NE(region, nullptr);
  IAccPropServices* services = nullptr;
  ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                           reinterpret_cast<void**>(&services))));
  // UI Automation's LiveSetting, Polite.
  constexpr GUID liveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = 1;
  const HRESULT direct =
      services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, liveSetting, polite);
  services->Release();
  RecordProperty("SetHwndProp", std::to_string(static_cast<long>(direct)));
  EXPECT_EQ(Win32Accessibility::SetPoliteLiveRegion(region), SUCCEEDED(direct));
}

}  // namespace
}  // namespace Quorvane::Testing

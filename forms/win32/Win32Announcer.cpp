#include "forms/win32/Win32Announcer.h"

#include <uiautomationcore.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "forms/win32/Win32Accessibility.h"

namespace Quorvane {

namespace {

// The live regions' identifiers among the form's children, past the
// controls': one each, from the last down.
constexpr int LastRegionIdentifier = 0x7FFF;
constexpr std::size_t MostRegions = 256;

// How long a region keeps its name once announced: far longer than a
// screen reader takes to handle the events it has been sent. A command a
// person gives takes some 100 ms at least, so a form has some fifty
// regions; commands given faster (by a program) reuse the oldest of at
// most MostRegions.
constexpr std::chrono::seconds NameKept{5};

// How long after an announcement the next region is made: a timer waits
// for the window to draw what it has to, but under Wine what it has drawn
// reaches the screen only once its thread has waited for a message, and a
// timer already due is taken without a wait. A press is drawn within some
// 15 ms; a person presses again 100 ms later at the soonest.
constexpr UINT RegionDelay = 50;

// From uiautomationcore.h, whose cross compilers' copy lacks the notification.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;
using TUiaClientsAreListening = BOOL(WINAPI*)();
using TUiaHostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
// Its strings are BSTRs, made and freed by oleaut32.
using TUiaRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, wchar_t*, wchar_t*);
using TSysAllocString = wchar_t*(WINAPI*)(const wchar_t*);
using TSysFreeString = void(WINAPI*)(wchar_t*);

template <typename F>
F Function(HMODULE module, const char* name) {
  return module == nullptr ? nullptr : reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// UI Automation's functions, looked up at the first announcement, to ask
// whether a client listens: the notification event is in the system from
// Windows 10 1709 on, and not in Wine.
struct TUiAutomation {
  TUiAutomation()
      : Core(::LoadLibraryA("uiautomationcore.dll")),
        ClientsAreListening(Function<TUiaClientsAreListening>(Core, "UiaClientsAreListening")),
        HostProviderFromHwnd(Function<TUiaHostProviderFromHwnd>(Core, "UiaHostProviderFromHwnd")),
        RaiseNotificationEvent(Function<TUiaRaiseNotificationEvent>(Core, "UiaRaiseNotificationEvent")) {}

  static const TUiAutomation& Functions() {
    static const TUiAutomation functions;
    return functions;
  }

  HMODULE Core;
  TUiaClientsAreListening ClientsAreListening;
  TUiaHostProviderFromHwnd HostProviderFromHwnd;
  TUiaRaiseNotificationEvent RaiseNotificationEvent;
};

// oleaut32's strings, looked up at the first notification.
struct TStrings {
  TStrings()
      : Module(::LoadLibraryA("oleaut32.dll")),
        Alloc(Function<TSysAllocString>(Module, "SysAllocString")),
        Free(Function<TSysFreeString>(Module, "SysFreeString")) {}

  static const TStrings& Functions() {
    static const TStrings functions;
    return functions;
  }

  HMODULE Module;
  TSysAllocString Alloc;
  TSysFreeString Free;
};

class TSystemAnnouncements final : public IWin32Announcements {
 public:
  bool ToolsListening() override {
    if (::IsWinEventHookInstalled(EVENT_OBJECT_LIVEREGIONCHANGED)) return true;
    const TUiAutomation& uia = TUiAutomation::Functions();
    return uia.ClientsAreListening != nullptr && uia.ClientsAreListening();
  }

  bool SetPoliteLiveSetting(HWND region) override { return Win32Accessibility::SetPoliteLiveRegion(region); }

  void NotifyLiveRegionChanged(HWND region) override {
    ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
  }

  bool RaiseNotification(HWND region, std::string_view text) override {
    const TUiAutomation& uia = TUiAutomation::Functions();
    if (uia.HostProviderFromHwnd == nullptr || uia.RaiseNotificationEvent == nullptr) return false;
    const TStrings& strings = TStrings::Functions();
    if (strings.Alloc == nullptr || strings.Free == nullptr) return false;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(uia.HostProviderFromHwnd(region, &provider)) || provider == nullptr) return false;
    // Every text of the system is 8-bit printable ASCII: each byte is its character.
    const std::wstring wide(text.begin(), text.end());
    wchar_t* const shown = strings.Alloc(wide.c_str());
    wchar_t* const activity = strings.Alloc(L"Quorvane.Result");
    const bool raised = SUCCEEDED(uia.RaiseNotificationEvent(
        provider, NotificationKindActionCompleted, NotificationProcessingImportantMostRecent, shown, activity));
    strings.Free(activity);
    strings.Free(shown);
    provider->Release();
    return raised;
  }
};

bool IsRegion(HWND window) {
  const int identifier = window != nullptr ? ::GetDlgCtrlID(window) : 0;
  return identifier > LastRegionIdentifier - static_cast<int>(MostRegions) && identifier <= LastRegionIdentifier;
}

IWin32Announcements& Announcements() {
  static TSystemAnnouncements system;
  IWin32Announcements* installed = Platform::TSeam<IWin32Announcements>::Installed();
  return installed != nullptr ? *installed : system;
}

}  // namespace

// The next announcement renames the region named longest ago, unless that
// name may still be being read.
bool TWin32Announcer::NextNeedsNewRegion(std::chrono::steady_clock::time_point now) const {
  return FRegions.empty() || now - FRegions.front().Named < NameKept;
}

// A region takes no place and no tab stop.
HWND TWin32Announcer::NewRegion(HWND form) {
  const int identifier = LastRegionIdentifier - FMade;
  const HWND window = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, form,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
                                        ::GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) ++FMade;
  return window;
}

// Each announcement names one region that has kept its name long enough,
// or the one made ahead, or a new one, and puts it last among the window's
// children, after the controls, so that tools that list the window's
// children meet the regions after them, the newest last but for one made
// ahead, which has no text yet.
void TWin32Announcer::Announce(HWND form, std::string_view text) {
  const auto now = std::chrono::steady_clock::now();
  if (NextNeedsNewRegion(now) && (FNextRegion != nullptr || FMade < static_cast<int>(MostRegions))) {
    const HWND window = FNextRegion != nullptr ? std::exchange(FNextRegion, nullptr) : NewRegion(form);
    if (window == nullptr) return;
    FRegions.insert(FRegions.begin(), TRegion{window, false, now});
  }
  std::rotate(FRegions.begin(), FRegions.begin() + 1, FRegions.end());
  TRegion& region = FRegions.back();
  // A move among the children makes the system work out anew where each of
  // the window's controls shows: the region made ahead is last already.
  if (::GetWindow(region.Window, GW_HWNDNEXT) != nullptr)
    ::SetWindowPos(region.Window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetWindowTextA(region.Window, std::string(text).c_str());
  region.Named = now;
  if (NextNeedsNewRegion(now) && FMade < static_cast<int>(MostRegions))
    ::SetTimer(form, RegionTimer, RegionDelay, nullptr);
  IWin32Announcements& system = Announcements();
  if (!system.ToolsListening()) return;
  if (!region.Polite) region.Polite = system.SetPoliteLiveSetting(region.Window);
  system.NotifyLiveRegionChanged(region.Window);
  system.RaiseNotification(region.Window, text);
}

// The region made ahead waits last, with no text, for the announcement that takes it.
void TWin32Announcer::MakeNextRegion(HWND form) {
  ::KillTimer(form, RegionTimer);
  if (FNextRegion != nullptr || FMade >= static_cast<int>(MostRegions) ||
      !NextNeedsNewRegion(std::chrono::steady_clock::now()))
    return;
  FNextRegion = NewRegion(form);
  if (FNextRegion != nullptr)
    ::SetWindowPos(FNextRegion, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The last region with a text: one made ahead may follow it.
HWND Win32AnnouncementRegion(HWND form) {
  const HWND first = ::GetWindow(form, GW_CHILD);
  HWND last = first != nullptr ? ::GetWindow(first, GW_HWNDLAST) : nullptr;
  if (IsRegion(last) && ::GetWindowTextLengthA(last) == 0) last = ::GetWindow(last, GW_HWNDPREV);
  return IsRegion(last) ? last : nullptr;
}

}  // namespace Quorvane

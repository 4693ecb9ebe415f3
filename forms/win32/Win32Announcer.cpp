#include "forms/win32/Win32Announcer.h"

#include <uiautomationcore.h>

#include <string>

#include "forms/win32/Win32Accessibility.h"

namespace Quorvane {

namespace {

// The live region's identifier among the form's children, past the controls'.
constexpr int RegionIdentifier = 0x7FFF;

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

IWin32Announcements& Announcements() {
  static TSystemAnnouncements system;
  IWin32Announcements* installed = Platform::TSeam<IWin32Announcements>::Installed();
  return installed != nullptr ? *installed : system;
}

}  // namespace

// The region takes no place and no tab stop; it is made last, after the
// controls, so that tools that list the window's children meet it after them.
void TWin32Announcer::Announce(HWND form, std::string_view text) {
  if (FRegion == nullptr) {
    FRegion = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, form,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(RegionIdentifier)),
                                ::GetModuleHandleA(nullptr), nullptr);
    if (FRegion == nullptr) return;
  }
  ::SetWindowTextA(FRegion, std::string(text).c_str());
  IWin32Announcements& system = Announcements();
  if (!system.ToolsListening()) return;
  if (!FPolite) FPolite = system.SetPoliteLiveSetting(FRegion);
  system.NotifyLiveRegionChanged(FRegion);
  system.RaiseNotification(FRegion, text);
}

HWND Win32AnnouncementRegion(HWND form) { return ::GetDlgItem(form, RegionIdentifier); }

}  // namespace Quorvane

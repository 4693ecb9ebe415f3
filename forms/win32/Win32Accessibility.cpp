#include "forms/win32/Win32Accessibility.h"

#include <initguid.h>

#include <oleacc.h>

namespace Quorvane::Win32Accessibility {

namespace {

// UI Automation's LiveSetting property and its value Polite
// (uiautomationclient.h, which the cross compilers' headers lack).
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

using TCoInitializeEx = HRESULT(WINAPI*)(void*, DWORD);
using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

// The services, made once for the process, on the window thread, and kept:
// the names they set last as long as the windows they name. ole32 is loaded
// here, not with the program, so that a start without a tool costs nothing.
IAccPropServices* Services() {
  static IAccPropServices* const services = []() -> IAccPropServices* {
    const HMODULE ole32 = ::LoadLibraryA("ole32.dll");
    if (ole32 == nullptr) return nullptr;
    const auto initialize =
        reinterpret_cast<TCoInitializeEx>(reinterpret_cast<void*>(::GetProcAddress(ole32, "CoInitializeEx")));
    const auto create =
        reinterpret_cast<TCoCreateInstance>(reinterpret_cast<void*>(::GetProcAddress(ole32, "CoCreateInstance")));
    if (initialize == nullptr || create == nullptr) return nullptr;
    // An apartment of the window's thread, for the rest of the process; a
    // thread that has one already keeps it.
    static_cast<void>(initialize(nullptr, COINIT_APARTMENTTHREADED));
    IAccPropServices* made = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&made))))
      return nullptr;
    return made;
  }();
  return services;
}

}  // namespace

bool SetName(HWND control, std::string_view name) {
  IAccPropServices* services = Services();
  if (services == nullptr) return false;
  // Every text of the system is 8-bit printable ASCII: each byte is its character.
  const std::wstring wide(name.begin(), name.end());
  return SUCCEEDED(
      services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, wide.c_str()));
}

bool SetPoliteLiveRegion(HWND window) {
  IAccPropServices* services = Services();
  if (services == nullptr) return false;
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = Polite;
  return SUCCEEDED(
      services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite));
}

}  // namespace Quorvane::Win32Accessibility

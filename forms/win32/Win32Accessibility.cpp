#include "forms/win32/Win32Accessibility.h"

#include <initguid.h>

#include <oleacc.h>

#include <string>

namespace Quorvane::Win32Accessibility {

namespace {

// The services, made once for the process and kept: the names they set
// last as long as the windows they name.
IAccPropServices* Services() {
  static IAccPropServices* const services = [] {
    IAccPropServices* made = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                  reinterpret_cast<void**>(&made))))
      return static_cast<IAccPropServices*>(nullptr);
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

}  // namespace Quorvane::Win32Accessibility

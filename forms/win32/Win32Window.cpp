#include "forms/win32/Win32Window.h"

#include <utility>

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/WindowSystemError.h"
#include "forms/win32/Win32Accessibility.h"

namespace Quorvane {

TWin32ChildPeer* TWin32ChildPeer::Of(HWND child) {
  return reinterpret_cast<TWin32ChildPeer*>(::GetWindowLongPtrA(child, GWLP_USERDATA));
}

void TWin32ChildPeer::Attach(HWND child) {
  FHandle = child;
  ::SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  FClassProcedure = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32ChildPeer::Procedure)));
}

// The window never outlives its peer: a peer being destroyed destroys its
// window, whose last messages reach the part of the peer that still stands.
LRESULT CALLBACK TWin32ChildPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWin32ChildPeer& peer = *Of(window);
  if (message == WM_GETOBJECT && peer.FNameWhenAsked != nullptr)
    Win32Accessibility::SetName(window, *std::exchange(peer.FNameWhenAsked, nullptr));
  return peer.Message(message, wParam, lParam);
}

std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string SystemErrorText(DWORD error) {
  if (error == ERROR_SUCCESS) return "the system gave no reason";
  char* text = nullptr;
  const DWORD length =
      ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string said(text != nullptr ? text : "", length);
  if (text != nullptr) ::LocalFree(text);
  // The system ends its texts with a full stop and a line break.
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == '.' || said.back() == ' '))
    said.pop_back();
  return said.empty() ? "error " + std::to_string(error) : said + " (error " + std::to_string(error) + ")";
}

void ThrowMadeNone(const std::string& what) {
  throw TWindowSystemError("cannot make " + what + ": " + SystemErrorText(::GetLastError()));
}

HWND Win32Handle(const TControl& control) { return dynamic_cast<const TWin32ChildPeer&>(*control.Peer()).Handle(); }

namespace {

struct TSearch {
  std::string_view Name;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchName(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<TSearch*>(data);
  const TWin32ChildPeer* peer = TWin32ChildPeer::Of(child);
  if (peer == nullptr || peer->Name() != search.Name) return TRUE;
  search.Found = child;
  return FALSE;
}

}  // namespace

HWND FindWin32Control(HWND form, std::string_view name) {
  TSearch search{name};
  ::EnumChildWindows(form, &MatchName, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

}  // namespace Quorvane

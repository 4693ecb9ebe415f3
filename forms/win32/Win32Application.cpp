#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/win32/Win32Controls.h"

namespace Quorvane {

namespace {

constexpr char ApplicationClassName[] = "TApplication";

// The application's own window, never shown: it carries the application's
// title and hears the system's broadcasts, which reach every top-level
// window, once for the whole application however many forms it has.
class TWin32ApplicationPeer final : public TApplicationPeer {
 public:
  TWin32ApplicationPeer(TApplication& application, const TProgramIdentity& identity) : FApplication(application) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = ApplicationClassName;
    ::RegisterClassExA(&windowClass);
    const std::string name(identity.Name);
    FHandle = ::CreateWindowExA(0, ApplicationClassName, name.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                windowClass.hInstance, this);
    if (FHandle == nullptr) {
      // Wine, for one, has no windows without an X display to show them on.
      std::fprintf(stderr,
                   "%s: cannot open its window: the system made no window (error %lu); under Wine, start it on "
                   "an X display (DISPLAY set, or \"xvfb-run -a wine %s\").\n",
                   name.c_str(), ::GetLastError(), name.c_str());
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
  }

  ~TWin32ApplicationPeer() override { ::DestroyWindow(FHandle); }

  void SetTitle(std::string_view title) override { ::SetWindowTextA(FHandle, std::string(title).c_str()); }

  // The windows take the icon of the program file's resources (Quorvane.rc),
  // as Windows shows it for the file too.
  void SetIcon(std::span<const std::string_view>) override {}

  // The dialog manager takes each message first, for the keys of the form
  // it is meant for: Tab, the arrows, Enter, access keys.
  int Run(TFormPeer& mainForm) override {
    MakeMainForm(mainForm);
    mainForm.Show();
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
      const HWND form = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
      if (form != nullptr && form != FHandle && ::IsDialogMessageA(form, &message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      ::SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    // WM_SETTINGCHANGE, which older headers call WM_WININICHANGE, whatever setting it names.
    if (message == WM_SETTINGCHANGE) {
      if (auto* peer = reinterpret_cast<TWin32ApplicationPeer*>(::GetWindowLongPtrA(window, GWLP_USERDATA)))
        peer->FApplication.SettingsChanged();
      return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
  }

  TApplication& FApplication;
  HWND FHandle = nullptr;
};

}  // namespace

std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication& application, const TProgramIdentity& identity) {
  return std::make_unique<TWin32ApplicationPeer>(application, identity);
}

}  // namespace Quorvane

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/win32/Win32Form.h"
#include "forms/win32/Win32Window.h"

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
    if (FHandle == nullptr) CannotOpen(name);
  }

  ~TWin32ApplicationPeer() override { ::DestroyWindow(FHandle); }

  void SetTitle(std::string_view title) override { ::SetWindowTextA(FHandle, std::string(title).c_str()); }

  // The windows take the icon of the program file's resources (Quorvane.rc),
  // as Windows shows it for the file too.
  void SetIcon(std::span<const TIconImage>) override {}

  std::unique_ptr<TFormPeer> NewForm(const TForm& form, TFormEvents& events) override {
    return std::make_unique<TWin32FormPeer>(form, events);
  }

  // The forms take each message first, for their keys: Tab, the arrows,
  // Enter, access keys.
  int Run() override {
    MSG message{};
    for (;;) {
      const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
      if (got == 0) return static_cast<int>(message.wParam);
      if (got == -1) {
        FApplication.ShowFailure("its window's messages stopped: " + SystemErrorText(::GetLastError()));
        return EXIT_FAILURE;
      }
      if (TakeFormKeys(message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }

  void Quit(int status) override { ::PostQuitMessage(status); }

  // A program of the graphical subsystem has no console: the user sees a
  // message box.
  void ShowFailure(std::string_view line) override { ShowFailureBox(std::string(line)); }

 private:
  static void ShowFailureBox(const std::string& line) {
    ::MessageBoxA(nullptr, line.c_str(), "Quorvane", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  }

  // Wine, for one, has no windows without an X display to show them on; on
  // Windows the system says why it made none.
  [[noreturn]] static void CannotOpen(const std::string& name) {
    const DWORD error = ::GetLastError();
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, sizeof program);
    const char* file = std::strrchr(program, '\\');
    const std::string line = name + ": cannot open its window: " + SystemErrorText(error) +
                             ". Under Wine, start it on an X display: \"xvfb-run -a wine " +
                             (file != nullptr ? file + 1 : program) + "\".";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    ShowFailureBox(line);
    std::_Exit(EXIT_FAILURE);
  }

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

// The MSI's custom action, from its Binary table, run before it changes
// anything: a running Quorvane holds its file, so that no uninstall or
// upgrade could remove or replace it whole. It is found by its main window,
// of the form class and titled with the product's name, closed as its close
// box closes it, and its process waited for, 10 s at most. Succeeds once no
// Quorvane runs; fails when one did not end, and the MSI then stops, with
// nothing changed.
#include <windows.h>

namespace {

constexpr UINT Success = ERROR_SUCCESS;
constexpr UINT Failure = ERROR_INSTALL_FAILURE;

}  // namespace

// The session's handle (an MSIHANDLE) goes unused: nothing is asked of it.
extern "C" __declspec(dllexport) UINT __stdcall CloseRunningProgram(unsigned long session);

extern "C" UINT __stdcall CloseRunningProgram(unsigned long) {
  for (;;) {
    const HWND window = ::FindWindowA("TForm", "Quorvane");
    if (window == nullptr) return Success;
    DWORD id = 0;
    ::GetWindowThreadProcessId(window, &id);
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    DWORD_PTR unused = 0;
    ::SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &unused);
    const DWORD waited = process != nullptr ? ::WaitForSingleObject(process, 10000) : WAIT_FAILED;
    if (process != nullptr) ::CloseHandle(process);
    if (waited != WAIT_OBJECT_0) return Failure;
  }
}

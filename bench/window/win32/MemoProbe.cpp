// The Windows memo benchmark's probe: the main window shown, its log
// filled to the given number of lines, then the given number of lines
// appended one by one, each followed by the message processing that shows
// it, as in the program. With "run", the window stays hidden and the lines
// come as a run of commands does, with no message processing between them;
// the control takes them all afterwards. Prints the mean time of one append
// in nanoseconds, measured with the performance counter; the host's
// wine_benchmarks runs it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/Application.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace {

constexpr const char* TypicalLine = "Lap #3: 100.000139682557";

void ProcessMessages() {
  MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

// Keeps the window's one edit control, the log's native control.
BOOL CALLBACK FindLog(HWND window, LPARAM log) {
  *reinterpret_cast<HWND*>(log) = ::FindWindowExA(window, nullptr, "EDIT", nullptr);
  return *reinterpret_cast<HWND*>(log) == nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool run = argc == 4 && std::strcmp(argv[3], "run") == 0;
  if (argc != 3 && !run) {
    std::fprintf(stderr, "usage: %s <lines in the log> <lines to append> [run]\n", argv[0]);
    return EXIT_FAILURE;
  }
  const int lines = std::atoi(argv[1]);
  const int appends = std::atoi(argv[2]);
  using namespace Quorvane;
  TApplication application;
  StartUp(application);
  TFormMain& form = *application.CreateForm<TFormMain>();
  if (!run) form.Show();
  TMemoLines& log = form.Memo1->Lines();
  {
    const TMemoLines::TUpdate filling(log);
    for (int i = 0; i < lines; ++i) log.Add(TypicalLine);
  }
  ProcessMessages();

  LARGE_INTEGER frequency{}, start{}, end{};
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  for (int i = 0; i < appends; ++i) {
    log.Add(TypicalLine);
    if (!run) ProcessMessages();
  }
  ::QueryPerformanceCounter(&end);
  ProcessMessages();
  std::printf("%.0f\n", static_cast<double>(end.QuadPart - start.QuadPart) * 1e9 /
                            static_cast<double>(frequency.QuadPart) / appends);
  // Every line reached the control, however it came.
  HWND control = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindLog, reinterpret_cast<LPARAM>(&control));
  const LRESULT shown = ::SendMessageA(control, EM_GETLINECOUNT, 0, 0);
  return log.Count() == lines + appends && shown == lines + appends ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The Windows memo benchmark's probe: the main window shown, its log
// filled to the given number of lines, then the given number of lines
// appended one by one, each followed by the message processing that shows
// it, as in the program. Prints the mean time of one append in nanoseconds,
// measured with the performance counter; the host's wine_benchmarks runs it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <lines in the log> <lines to append>\n", argv[0]);
    return EXIT_FAILURE;
  }
  const int lines = std::atoi(argv[1]);
  const int appends = std::atoi(argv[2]);
  using namespace Quorvane;
  TApplication application;
  StartUp(application);
  TFormMain& form = *application.CreateForm<TFormMain>();
  form.Show();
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
    ProcessMessages();
  }
  ::QueryPerformanceCounter(&end);
  std::printf("%.0f\n", static_cast<double>(end.QuadPart - start.QuadPart) * 1e9 /
                            static_cast<double>(frequency.QuadPart) / appends);
  return log.Count() == lines + appends ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The press: from the input reaching the X server to the command's reading
// of the counter, for each way of pressing Lap (the mouse, Alt+L, L alone,
// Return, Space), the program against a bare program of the same toolkit
// that reads the counter in its own handler at the moment the press marks.
// Both print every reading of the counter (PressProbe.cpp, PressReference.cpp);
// this process sends the input through XTest and notes the counter's time
// just before. On the X display DISPLAY names; the Windows programs (from
// the build folder QUORVANE_WINDOWS_BUILD names, where it is set) run
// under `wine` with this process's WINEPREFIX.
//
// Then the click's line on screen: from the mouse button let go on Lap to
// the new line's pixels in the log, seen through XDamage and read back with
// XGetImage, the program itself against the reference window of the same
// toolkit (ReferenceWindow.cpp), whose Lap only appends to its log.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"

extern char** environ;

namespace {

enum class TWay { Mouse, AltLetter, Letter, Return, Space };

// How a program reads its counter, as this process reads the same clock: the
// Linux program CLOCK_BOOTTIME in nanoseconds; Wine's QueryPerformanceCounter
// CLOCK_MONOTONIC_RAW in units of 100 ns (its frequency is 10^7).
struct TClock {
  clockid_t Id;
  int64_t NanosecondsPerCount;
};
constexpr TClock LinuxCounter{CLOCK_BOOTTIME, 1};
constexpr TClock WineCounter{CLOCK_MONOTONIC_RAW, 100};

int64_t Now(const TClock& clock) {
  timespec now{};
  clock_gettime(clock.Id, &now);
  return (static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec) / clock.NanosecondsPerCount;
}

// The shown top-level window named "Quorvane" of the main window's size, or
// 0: the Windows program has a small window of that name for the
// application too, which may show first.
Window FindShownWindow(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes{};
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::string(name) == "Quorvane" && XGetWindowAttributes(display, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable && attributes.width >= 352 && attributes.height >= 333)
        found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// One run of a program under test: started, its window found and given the
// keyboard, its counter readings read as it prints them.
class TPressSession {
 public:
  TPressSession(Display* display, std::vector<std::string> words, const TClock& clock)
      : FClock(clock), FDisplay(display) {
    std::array<int, 2> pipe{};
    if (FDisplay == nullptr || ::pipe(pipe.data()) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&FChild, argv[0], &actions, nullptr, argv.data(), environ) != 0) FChild = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    FOutput = pipe[0];
    if (FChild == 0) return;
    // The window within 20 s (Wine starts slowly on a busy machine).
    for (int i = 0; i < 400 && FWindow == 0; ++i) {
      FWindow = FindShownWindow(FDisplay);
      if (FWindow == 0) ::usleep(50'000);
    }
    if (FWindow == 0) return;
    // A click on the client area clear of the controls, as a person gives
    // a window the keyboard (Wine takes it so), and the X focus (Qt takes it so).
    ::usleep(300'000);
    MoveTo(2, 2);
    XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
    XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
    XSetInputFocus(FDisplay, FWindow, RevertToParent, CurrentTime);
    XSync(FDisplay, False);
    ::usleep(300'000);
    Drain();
    // Lap takes the focus from a click, for Return, Space and its letter.
    ClickLap();
    ::usleep(100'000);
    Drain();
    FReady = true;
  }

  ~TPressSession() {
    if (FDamage != 0) XDamageDestroy(FDisplay, FDamage);
    if (FChild != 0) {
      ::kill(FChild, SIGTERM);
      ::waitpid(FChild, nullptr, 0);
    }
    if (FOutput >= 0) ::close(FOutput);
  }

  TPressSession(const TPressSession&) = delete;
  TPressSession& operator=(const TPressSession&) = delete;

  bool Ready() const { return FReady; }

  // Presses Lap that way; the time from the marking input reaching the
  // server to the first reading after it, in seconds, or nothing when no
  // reading came within 2 s.
  std::optional<double> Press(TWay way) {
    Drain();
    const KeyCode alt = Code(XK_Alt_L), letter = Code(XK_l), enter = Code(XK_Return), space = Code(XK_space);
    int64_t sent = 0;
    switch (way) {
      case TWay::Mouse:
        MoveTo(LapX, LapY);
        Fake([&] { XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime); });
        Hold();
        sent = Fake([&] { XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime); });
        break;
      case TWay::AltLetter:
        Fake([&] { XTestFakeKeyEvent(FDisplay, alt, True, CurrentTime); });
        Hold();
        sent = Fake([&] { XTestFakeKeyEvent(FDisplay, letter, True, CurrentTime); });
        break;
      case TWay::Letter: sent = Fake([&] { XTestFakeKeyEvent(FDisplay, letter, True, CurrentTime); }); break;
      case TWay::Return: sent = Fake([&] { XTestFakeKeyEvent(FDisplay, enter, True, CurrentTime); }); break;
      case TWay::Space:
        Fake([&] { XTestFakeKeyEvent(FDisplay, space, True, CurrentTime); });
        Hold();
        sent = Fake([&] { XTestFakeKeyEvent(FDisplay, space, False, CurrentTime); });
        break;
    }
    // The first reading after the press: one printed before it came late.
    std::optional<int64_t> read = NextReading(2000);
    while (read && *read < sent) read = NextReading(2000);
    // The keys still down go up, after the reading.
    if (way == TWay::AltLetter || way == TWay::Letter) XTestFakeKeyEvent(FDisplay, letter, False, CurrentTime);
    if (way == TWay::AltLetter) XTestFakeKeyEvent(FDisplay, alt, False, CurrentTime);
    if (way == TWay::Return) XTestFakeKeyEvent(FDisplay, enter, False, CurrentTime);
    XSync(FDisplay, False);
    if (!read) return std::nullopt;
    return static_cast<double>((*read - sent) * FClock.NanosecondsPerCount) * 1e-9;
  }

  // Clicks Lap; the time from the button let go to the new line's pixels in
  // the log, in seconds, or nothing when they did not show within 2 s.
  std::optional<double> ClickUntilLineShows() {
    if (FDamage == 0) FDamage = XDamageCreate(FDisplay, FWindow, XDamageReportRawRectangles);
    const TLastLine before = LastLine();
    MoveTo(LapX, LapY);
    XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
    XSync(FDisplay, False);
    Hold();
    // What was drawn before, the button pressed among it, is no news.
    XSync(FDisplay, False);
    while (XPending(FDisplay) > 0) {
      XEvent event;
      XNextEvent(FDisplay, &event);
    }
    const int64_t sent = Fake([&] { XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime); });
    const int64_t deadline = sent + 2'000'000'000 / FClock.NanosecondsPerCount;
    while (NextDamage(deadline)) {
      if (LastLine() != before) return static_cast<double>((Now(FClock) - sent) * FClock.NanosecondsPerCount) * 1e-9;
    }
    return std::nullopt;
  }

 private:
  // The log's text rows, clear of its frame and scroll bar: the stored log
  // lies at 40, 184, 273 x 128 in the client area on both backends, and its
  // lines are far narrower than this.
  static constexpr int LogLeft = 44, LogTop = 187, LogWidth = 244, LogHeight = 122;

  // The lowest line the log shows: the run of rows with ink that ends with
  // the lowest such row, and where it ends. A new line lands below the
  // last, or, with the log full, in its rows once the others have moved up.
  struct TLastLine {
    int Bottom = -1;
    std::vector<unsigned long> Pixels;
    bool operator==(const TLastLine&) const = default;
  };

  TLastLine LastLine() const {
    XImage* image = XGetImage(FDisplay, FWindow, LogLeft, LogTop, LogWidth, LogHeight, AllPlanes, ZPixmap);
    TLastLine line;
    if (image == nullptr) return line;
    // The right end of every row is the log's background.
    const unsigned long background = XGetPixel(image, LogWidth - 1, 0);
    const auto inked = [&](int y) {
      for (int x = 0; x < LogWidth; ++x)
        if (XGetPixel(image, x, y) != background) return true;
      return false;
    };
    int bottom = LogHeight - 1;
    while (bottom >= 0 && !inked(bottom)) --bottom;
    line.Bottom = bottom;
    for (int y = bottom; y >= 0 && inked(y); --y) {
      for (int x = 0; x < LogWidth; ++x) line.Pixels.push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return line;
  }

  // Waits for the window's next drawing on the log's rows until the
  // counter reaches the deadline; whether it came. Drawing elsewhere is not
  // read back, so that no reading stands between the program and its next
  // drawing.
  bool NextDamage(int64_t deadline) {
    for (;;) {
      while (XPending(FDisplay) > 0) {
        XEvent event;
        XNextEvent(FDisplay, &event);
        if (event.type != DamageEventBase + XDamageNotify) continue;
        const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        if (area.x < LogLeft + LogWidth && area.x + area.width > LogLeft && area.y < LogTop + LogHeight &&
            area.y + area.height > LogTop)
          return true;
      }
      const int64_t left = (deadline - Now(FClock)) * FClock.NanosecondsPerCount / 1'000'000;
      if (left <= 0) return false;
      pollfd connection{ConnectionNumber(FDisplay), POLLIN, 0};
      ::poll(&connection, 1, static_cast<int>(left));
    }
  }

  // Lap's centre in the window: its place in the stored layout, 232, 120, 75 x 25.
  static constexpr int LapX = 232 + 75 / 2, LapY = 120 + 25 / 2;

  // As a hand holds a key or the mouse button before the input that
  // marks the press: the button drawn pressed, or Alt's own handling, is
  // done before it.
  static void Hold() { ::usleep(30'000); }

  KeyCode Code(KeySym symbol) const { return XKeysymToKeycode(FDisplay, symbol); }

  void MoveTo(int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(FDisplay, FWindow, DefaultRootWindow(FDisplay), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(FDisplay, -1, rootX, rootY, CurrentTime);
    XSync(FDisplay, False);
  }

  void ClickLap() {
    MoveTo(LapX, LapY);
    XTestFakeButtonEvent(FDisplay, 1, True, CurrentTime);
    XTestFakeButtonEvent(FDisplay, 1, False, CurrentTime);
    XSync(FDisplay, False);
  }

  // Sends one input and flushes it to the server; the counter's time just
  // before it went.
  template <typename TSend>
  int64_t Fake(TSend send) {
    send();
    const int64_t before = Now(FClock);
    XFlush(FDisplay);
    return before;
  }

  // The next count the program printed, waiting that many milliseconds at most.
  std::optional<int64_t> NextReading(int milliseconds) {
    for (;;) {
      if (const std::size_t end = FBuffer.find('\n'); end != std::string::npos) {
        const int64_t count = std::strtoll(FBuffer.c_str(), nullptr, 10);
        FBuffer.erase(0, end + 1);
        return count;
      }
      pollfd output{FOutput, POLLIN, 0};
      if (::poll(&output, 1, milliseconds) <= 0) return std::nullopt;
      std::array<char, 512> chunk{};
      const ssize_t got = ::read(FOutput, chunk.data(), chunk.size());
      if (got <= 0) return std::nullopt;
      FBuffer.append(chunk.data(), static_cast<std::size_t>(got));
    }
  }

  // Every reading printed so far, and those that come within 50 ms.
  void Drain() {
    while (NextReading(50)) {
    }
  }

  TClock FClock;
  Display* FDisplay;
  pid_t FChild = 0;
  int FOutput = -1;
  Window FWindow = 0;
  std::string FBuffer;
  bool FReady = false;
  Damage FDamage = 0;

 public:
  // The first event number of the damage extension, once it is known there.
  static inline int DamageEventBase = -1;
};

// The one connection to the display, open as long as this process runs: an
// X server started without -noreset resets when its last client leaves, and
// the next program would meet it resetting.
Display* TheDisplay = nullptr;

// Each iteration's time is what the measure gives of one press of the
// program, or when it gives nothing, the run ends with that error.
template <typename TMeasure>
void Measure(benchmark::State& state, std::vector<std::string> words, const TClock& clock, TMeasure measure,
             const char* missed) {
  TPressSession session(TheDisplay, std::move(words), clock);
  if (!session.Ready()) {
    state.SkipWithError("the program's window did not show, or no display");
    return;
  }
  for (auto _ : state) {
    const std::optional<double> seconds = measure(session);
    if (!seconds) {
      state.SkipWithError(missed);
      return;
    }
    state.SetIterationTime(*seconds);
    // Each press meets the program idle, done with drawing the last one's result.
    ::usleep(100'000);
  }
}

void Presses(benchmark::State& state, std::vector<std::string> words, const TClock& clock, TWay way) {
  Measure(
      state, std::move(words), clock, [way](TPressSession& session) { return session.Press(way); },
      "no reading of the counter within 2 s of the press");
}

void LinesShown(benchmark::State& state, std::vector<std::string> words) {
  Measure(
      state, std::move(words), LinuxCounter, [](TPressSession& session) { return session.ClickUntilLineShows(); },
      "the new line did not show within 2 s of the click");
}

// A program of the Windows build, by its path there.
std::string WindowsProgram(const std::string& path) {
  const char* build = std::getenv("QUORVANE_WINDOWS_BUILD");
  return std::string(build != nullptr ? build : "") + "/" + path;
}

std::string WindowsBenchProgram(const char* name) {
  return WindowsProgram(std::string("bench/window/win32/") + name + ".exe");
}

struct TProgramKind {
  const char* Name;
  std::vector<std::string> Words;
  TClock Clock;
};

}  // namespace

int main(int argc, char** argv) {
  TheDisplay = XOpenDisplay(nullptr);
  if (TheDisplay == nullptr) {
    std::fprintf(stderr, "press_benchmarks: cannot open the X display \"%s\"\n", XDisplayName(nullptr));
    return EXIT_FAILURE;
  }
  // A window listed may be gone when it is asked its name (Wine makes and
  // ends windows of its own as it starts): such an error means no window.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  std::vector<TProgramKind> kinds = {{"Quorvane", {QUORVANE_PRESS_PROBE}, LinuxCounter},
                                     {"Reference", {QUORVANE_PRESS_REFERENCE}, LinuxCounter}};
  if (std::getenv("QUORVANE_WINDOWS_BUILD") != nullptr) {
    kinds.push_back({"WineQuorvane", {"wine", WindowsBenchProgram("quorvane_press_probe")}, WineCounter});
    kinds.push_back({"WineReference", {"wine", WindowsBenchProgram("quorvane_press_reference")}, WineCounter});
  }
  int damageErrorBase = 0;
  if (XDamageQueryExtension(TheDisplay, &TPressSession::DamageEventBase, &damageErrorBase) == 0) {
    std::fprintf(stderr, "press_benchmarks: the X display \"%s\" has no damage extension\n", XDisplayName(nullptr));
    return EXIT_FAILURE;
  }
  const struct {
    const char* Name;
    TWay Way;
  } ways[] = {{"Mouse", TWay::Mouse},
              {"AltLetter", TWay::AltLetter},
              {"Letter", TWay::Letter},
              {"Return", TWay::Return},
              {"Space", TWay::Space}};
  std::vector<Quorvane::Bench::TRatio> ratios;
  for (const TProgramKind& kind : kinds) {
    for (const auto& way : ways) {
      const std::string name = std::string("BM_Press") + way.Name + kind.Name;
      benchmark::RegisterBenchmark(name.c_str(), &Presses, kind.Words, kind.Clock, way.Way)
          ->UseManualTime()
          ->Iterations(20);
      const std::string kindName = kind.Name;
      if (kindName.ends_with("Quorvane"))
        ratios.push_back({name, std::string("BM_Press") + way.Name + kindName.substr(0, kindName.size() - 8) +
                                    "Reference",
                          "<= 1.05 or +0.5 ms"});
    }
  }
  // The line on screen, each program against its toolkit's reference.
  struct TLineKinds {
    const char* Prefix;
    std::vector<std::string> Program, Reference;
    const char* Goal;
  };
  std::vector<TLineKinds> lineKinds = {{"", {QUORVANE_PROGRAM}, {QUORVANE_LINE_REFERENCE}, "<= 1.05"}};
  if (std::getenv("QUORVANE_WINDOWS_BUILD") != nullptr)
    lineKinds.push_back({"Wine",
                         {"wine", WindowsProgram("window/Quorvane.exe")},
                         {"wine", WindowsBenchProgram("quorvane_line_reference")},
                         "<= 1.10"});
  for (const TLineKinds& kind : lineKinds) {
    const std::string program = std::string("BM_LineShown") + kind.Prefix + "Quorvane";
    const std::string reference = std::string("BM_LineShown") + kind.Prefix + "Reference";
    benchmark::RegisterBenchmark(program.c_str(), &LinesShown, kind.Program)->UseManualTime()->Iterations(20);
    benchmark::RegisterBenchmark(reference.c_str(), &LinesShown, kind.Reference)->UseManualTime()->Iterations(20);
    ratios.push_back({program, reference, kind.Goal});
  }
  return Quorvane::Bench::RunWithRatios(argc, argv, std::move(ratios));
}

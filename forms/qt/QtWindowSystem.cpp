#include "forms/qt/QtWindowSystem.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QMessageLogger>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/WindowSystemError.h"

namespace Quorvane {

namespace {

struct THeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};

// What Qt said while the application was being created, the program's name
// and its start command; only then set.
std::vector<THeldMessage>* HeldMessages = nullptr;
const char* OpeningProgram = nullptr;
std::string (*OpeningStartCommand)() = nullptr;

// The runtime folder the program made for Qt, or empty. Qt wants it only
// while it opens the display, so it goes as soon as Qt has, which no
// signal that ends the program later can prevent; and again at the end,
// in case anything asked for it since.
std::string OwnRuntimeFolder;

void RemoveOwnRuntimeFolder() {
  if (OwnRuntimeFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(OwnRuntimeFolder, ignored);
}

std::string Named(const char* variable, const char* value) { return std::string(variable) + "=\"" + value + "\""; }

// What Qt warned of its platform plugins, in its own words, joined by "; ":
// why a plugin could not be used (not installed, say, or no compositor on
// its socket). Given a plugin's name ("wayland"), only what concerns it.
std::string PluginReasons(std::optional<QLatin1String> plugin = std::nullopt) {
  std::string reasons;
  for (const THeldMessage& message : *HeldMessages) {
    if (message.Type == QtDebugMsg || message.Category.rfind("qt.qpa.", 0) != 0) continue;
    if (plugin && message.Category != "qt.qpa." + std::string(plugin->data(), plugin->size()) &&
        !message.Text.contains(QLatin1Char('"') + *plugin + QLatin1Char('"')))
      continue;
    if (!reasons.empty()) reasons += "; ";
    reasons += message.Text.simplified().toStdString();  // one line
  }
  return reasons;
}

// Whether Qt was told to use only Wayland, as QT_QPA_PLATFORM="wayland"
// does: then no X display was tried, and the default Wayland display was
// where WAYLAND_DISPLAY is unset.
bool WaylandOnly(const char* platform) {
  if (platform == nullptr) return false;
  const std::string_view platforms = platform;
  return platforms.rfind("wayland", 0) == 0 && platforms.find("xcb") == std::string_view::npos;
}

// The line said when no display could be opened, given the values of
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (nullptr for an unset one).
// A Wayland display that was tried but could not be used comes with Qt's
// reason.
std::string NoDisplayMessage(const char* programName, std::string_view startCommand, const char* display,
                             const char* waylandDisplay, const char* platform) {
  const bool waylandOnly = WaylandOnly(platform);
  std::string tried;
  if (display != nullptr && !waylandOnly) tried = Named("DISPLAY", display);
  if (waylandDisplay != nullptr || waylandOnly) {
    if (!tried.empty()) tried += " or ";
    tried += waylandDisplay != nullptr ? Named("WAYLAND_DISPLAY", waylandDisplay)
                                       : "the Wayland display \"wayland-0\" (WAYLAND_DISPLAY is unset)";
    if (waylandOnly) tried += ", as " + Named("QT_QPA_PLATFORM", platform) + " asks";
    const std::string reasons = PluginReasons(QLatin1String("wayland"));
    if (!reasons.empty()) tried += " (Qt: " + reasons + ")";
  }
  if (tried.empty()) tried = "none (DISPLAY and WAYLAND_DISPLAY are unset)";
  return std::string(programName) + ": cannot open its window: no display could be opened; tried " + tried +
         ". Start it in a desktop session, or on a virtual display with \"xvfb-run -a " + std::string(startCommand) +
         "\".";
}

// What Qt says before the fatal message that no platform could be started
// when a display is missing: Qt's platform plugin for X (as a warning) that
// it could not connect to its display; Qt itself that the Wayland plugin it
// found could not be loaded, which that plugin cannot without a compositor.
bool SaidNoDisplay() {
  for (const THeldMessage& message : *HeldMessages) {
    if (message.Text.contains(QLatin1String("could not connect to display"))) return true;
    if (message.Text.contains(QLatin1String("\"wayland\"")) &&
        message.Text.contains(QLatin1String("even though it was found")))
      return true;
  }
  return false;
}

// The line said when the window system could not be started for another
// reason, with Qt's fatal message and what it warned before.
std::string StartFailureMessage(const QString& fatal) {
  std::string line = std::string(OpeningProgram) +
                     ": cannot start the window system: " + fatal.section(QLatin1Char('\n'), 0, 0).toStdString();
  const std::string reasons = PluginReasons();
  return reasons.empty() ? line : line + " (Qt: " + reasons + ")";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    HeldMessages->push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  const std::string line = SaidNoDisplay()
                               ? NoDisplayMessage(OpeningProgram, OpeningStartCommand(), std::getenv("DISPLAY"),
                                                  std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))
                               : StartFailureMessage(text);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  RemoveOwnRuntimeFolder();
  std::_Exit(EXIT_FAILURE);  // instead of Qt's abort() after a fatal message
}

void PassOn(const THeldMessage& message) {
  QMessageLogger logger(nullptr, 0, nullptr, message.Category.c_str());
  const QByteArray text = message.Text.toLocal8Bit();
  switch (message.Type) {
    case QtDebugMsg: logger.debug("%s", text.constData()); break;
    case QtInfoMsg: logger.info("%s", text.constData()); break;
    case QtWarningMsg: logger.warning("%s", text.constData()); break;
    case QtCriticalMsg: logger.critical("%s", text.constData()); break;
    case QtFatalMsg: break;  // never held
  }
}

// Whether Qt can draw a window on the screen it opened. A window is drawn
// in its backing store's image, which has a paint engine only where Qt
// knows an image format for the screen's pixels: on X, 15 bits per pixel
// or more. Elsewhere Qt warns at every paint, shows black, and may crash
// once a caret is drawn.
bool CanDrawWindows() {
  QWindow probe;
  probe.resize(1, 1);
  probe.create();
  QBackingStore store(&probe);
  store.resize(probe.size());
  store.beginPaint(QRegion(0, 0, 1, 1));
  const QPaintDevice* device = store.paintDevice();
  const bool drawable = device != nullptr && device->paintEngine() != nullptr;
  store.endPaint();
  return drawable;
}

// The display Qt opened, as its user knows it.
std::string OpenedDisplay() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? Named("DISPLAY", display) : "the X display";
  }
  return "the " + QGuiApplication::platformName().toStdString() + " display";
}

// Whether the fonts found write the program's texts, English words and
// numbers. With none (an empty font configuration) Qt draws every glyph as
// a box and says nothing.
bool HasFontForTexts() {
  const QFontMetrics metrics(QGuiApplication::font());
  for (const auto& [first, last] : {std::pair{'0', '9'}, {'A', 'Z'}, {'a', 'z'}}) {
    for (char character = first; character <= last; ++character) {
      if (!metrics.inFont(QLatin1Char(character))) return false;
    }
  }
  return true;
}

// Ends start-up with one line where the window could not be shown as it is.
void CheckDisplayIsUsable() {
  if (!CanDrawWindows()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    throw TWindowSystemError("cannot draw its window: " + OpenedDisplay() + " has " +
                             std::to_string(screen != nullptr ? screen->depth() : 0) +
                             " bits per pixel, where Qt draws on 15 or more; start it on a display of 24 bits "
                             "per pixel");
  }
  if (!HasFontForTexts()) {
    const char* configuration = std::getenv("FONTCONFIG_FILE");
    throw TWindowSystemError(
        "cannot write its texts: no font with Latin letters and digits was found" +
        (configuration != nullptr ? " in the font configuration " + Named("FONTCONFIG_FILE", configuration) : "") +
        "; install one, such as the package fonts-liberation2");
  }
}

}  // namespace

void ProvideRuntimeFolder() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  struct stat folder {};
  if (named != nullptr && *named != '\0' && ::stat(named, &folder) == 0 && S_ISDIR(folder.st_mode) &&
      folder.st_uid == ::geteuid() && (folder.st_mode & 0777) == 0700)
    return;
  const char* temporary = std::getenv("TMPDIR");
  std::string made =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/quorvane-runtime-XXXXXX";
  if (::mkdtemp(made.data()) == nullptr) return;  // 0700; else Qt warns, as it would anyway
  OwnRuntimeFolder = made;
  ::setenv("XDG_RUNTIME_DIR", made.c_str(), 1);
  std::atexit(&RemoveOwnRuntimeFolder);
}

std::unique_ptr<QApplication> OpenQtApplication(int& argc, char** argv, std::string (*startCommand)()) {
  std::vector<THeldMessage> held;
  // What Qt says is held from the start of the opening through the checks
  // of the display, and Qt's own handler is back after them, whether they
  // pass or throw; a display found unusable drops what was held.
  struct THolding {
    QtMessageHandler Previous = qInstallMessageHandler(&HoldMessage);
    ~THolding() {
      qInstallMessageHandler(Previous);
      HeldMessages = nullptr;
      OpeningProgram = nullptr;
    }
  };
  HeldMessages = &held;
  OpeningProgram = argv[0];
  OpeningStartCommand = startCommand;
  std::unique_ptr<QApplication> application;
  {
    const THolding holding;
    application = std::make_unique<QApplication>(argc, argv);
    CheckDisplayIsUsable();
  }
  RemoveOwnRuntimeFolder();
  for (const THeldMessage& message : held) PassOn(message);
  return application;
}

}  // namespace Quorvane

// Opening the window system. Qt ends a process that cannot open its display
// with a fatal message and abort(): several lines meant for developers and a
// core dump. Here a user gets one line that names the display that was tried
// and how to get one, and the process exits with EXIT_FAILURE. A display
// Qt opens but cannot draw on, or where no font writes the texts, ends
// start-up with one line too (TWindowSystemError).
#pragma once

#include <QApplication>

#include <memory>
#include <string_view>

namespace Quorvane {

// XDG_RUNTIME_DIR, the user's private folder for what lasts as long as the
// session, which Qt asks for as it opens the display: where it is unset,
// missing, or not a folder of the user's alone (owned by the user, 0700),
// Qt warns and makes one (/tmp/runtime-USER, or the folder named) and
// leaves it behind. There Qt is given a private folder of the program's
// own instead, removed once Qt has opened the display (OpenQtApplication)
// and again as the program ends. Call before anything reads the variable.
void ProvideRuntimeFolder();

// The Qt application on the given arguments, which live as long as it;
// argv[0] is the name the program goes by in its messages and to the window
// system. What Qt says while it opens the display is held back and passed
// on once it has, so that a failure says one line only, which names the
// command that starts the program. Throws TWindowSystemError where the
// display it opened cannot show the window.
std::unique_ptr<QApplication> OpenQtApplication(int& argc, char** argv, std::string (*startCommand)());

}  // namespace Quorvane

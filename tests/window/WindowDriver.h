// Driving a form as a person would, through the native controls of its
// backend, so that one test of what the commands do runs on every backend.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane {
class TForm;
}

namespace Quorvane::Testing {

// Clicks the form's button of that component name, as the mouse does.
void Click(TForm& form, std::string_view button);

// Clicks the shown form's window at that place of its client area, as the
// mouse does, whatever stands there.
void ClickAt(TForm& form, int x, int y);

// Shows the form and waits until it is the active window, so that keys
// reach it; false if it never became so.
bool ShowActive(TForm& form);

// Types Alt and the letter on the keyboard, to the active window.
void TypeAccessKey(char letter);

// Runs the event loop until the condition holds, for 10 seconds at most
// (input reaches a window a moment after it is sent, later on a busy
// machine); whether it holds.
bool WaitUntil(const std::function<bool()>& condition);

// Runs the action from the event loop, once it runs.
void Later(std::function<void()> action);

// What a click on the window's close box does.
void PressCloseBox(TForm& form);

bool IsShown(TForm& form);

// The text the native control of that component name shows, as a person
// sees it: a memo's lines joined by "\n".
std::string ShownText(TForm& form, std::string_view control);

}  // namespace Quorvane::Testing

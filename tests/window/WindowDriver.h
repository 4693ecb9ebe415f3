// Driving a form as a person would, and reading what it shows, through the
// native controls of its backend, so that one test of the window runs on
// every backend. Everything here is read from the toolkit's own windows,
// never from the form layer's objects: that is what proves the toolkit shows
// what the form layer holds. Controls go by their component names.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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

// Types Tab, or Shift+Tab, to the active window.
void TypeTab(bool backwards = false);

// Keys go by name, with the modifiers held with them (Chord.h): "L",
// "Return", "Enter" (the keypad's), "Space", "Alt", "Alt+L", "Ctrl+End".
// They go to the control with the focus, Alt's through the window's access keys.

// Types the key: it goes down and is let go.
void TypeChord(std::string_view chord);

// The modifiers go down, then the key; once the window has handled it.
void KeyDown(std::string_view chord);

// The key is let go, then the modifiers; once the window has handled them.
void KeyUp(std::string_view chord);

// The key, held down, comes down again that many times, as the keyboard repeats it.
void KeyRepeats(std::string_view chord, int times);

// Types the key that many times, all of it sent before the window handles the first.
void TypeQuickly(std::string_view chord, int times);

// The left mouse button goes down over the middle of the control, or is
// let go there; once the window has handled it.
void MouseDown(TForm& form, std::string_view control);
void MouseUp(TForm& form, std::string_view control);

// Whether the button is drawn pushed in, as between a press and its release.
bool IsPushed(TForm& form, std::string_view button);

// Gives the control the keyboard focus, as a click on it would.
void Focus(TForm& form, std::string_view control);

// The clipboard's text, split into lines at the system's line end (CR LF
// on Windows, LF elsewhere).
std::vector<std::string> ClipboardLines();

// Runs the event loop until the condition holds, for 10 seconds at most
// (input reaches a window a moment after it is sent, later on a busy
// machine); whether it holds.
bool WaitUntil(const std::function<bool()>& condition);

// Runs the action from the event loop, once it runs.
void Later(std::function<void()> action);

// What a click on the window's close box does.
void PressCloseBox(TForm& form);

bool IsShown(TForm& form);

// Asks for that size of the window's client area, as a person dragging its
// frame does; the window keeps to its limits.
void ResizeClientArea(TForm& form, int width, int height);

// A place in pixels: a control's in the client area of its window.
struct TPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TPlace& place) {
  return out << place.Left << ", " << place.Top << ", " << place.Width << " x " << place.Height;
}

// The window's outer top left corner on the screen, and the size of its
// client area, where the controls stand.
TPlace WindowPlace(TForm& form);

// The least and the most the client area can be resized to.
struct TSizeLimits {
  int MinWidth = 0, MaxWidth = 0, MinHeight = 0, MaxHeight = 0;
};
TSizeLimits ClientLimits(TForm& form);

std::string WindowCaption(TForm& form);

TPlace PlaceOf(TForm& form, std::string_view control);

// Whether the control's native window is a child of the form's window
// itself, not of another control.
bool StandsOnTheWindow(TForm& form, std::string_view control);

// The width and height of the control's text in its font, measured by the
// toolkit's own text metrics, apart from the form layer.
struct TTextSize {
  int Width = 0, Height = 0;
};
TTextSize TextSize(TForm& form, std::string_view control);

// The text the native control shows: a memo's lines joined by "\n", a
// button's caption with "&" before its access key as the toolkit takes it,
// a status bar's simple panel's text.
std::string ShownText(TForm& form, std::string_view control);

// How a memo takes its text: whether typing changes it, whether its lines
// wrap, and which scroll bars it has.
struct TMemoStyle {
  bool ReadOnly = false, WordWrap = false, VerticalScrollBar = false, HorizontalScrollBar = false;
  friend bool operator==(const TMemoStyle&, const TMemoStyle&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TMemoStyle& style) {
  return out << (style.ReadOnly ? "read-only" : "editable") << (style.WordWrap ? ", wrapping" : "")
             << (style.VerticalScrollBar ? ", vertical bar" : "")
             << (style.HorizontalScrollBar ? ", horizontal bar" : "");
}

TMemoStyle MemoStyle(TForm& form, std::string_view memo);

// Which of a memo's lines the box shows: the first in view (from 0), and
// how many from there it shows whole.
struct TLinesInView {
  int First = 0, Rows = 0;
};
TLinesInView LinesInView(TForm& form, std::string_view memo);

// Scrolls the memo to its first line, as a drag of its scroll bar to the top does.
void ScrollToTop(TForm& form, std::string_view memo);

// A status bar's panels that show, and whether its bottom right corner is a
// grip that sizes the window.
struct TStatusBarShape {
  int Panels = 0;
  bool SizeGrip = false;
};
TStatusBarShape StatusBarShape(TForm& form, std::string_view bar);

// The letter that, with Alt, presses the control, lower case; '\0' for none.
char AccessKey(TForm& form, std::string_view control);

// The name an accessibility tool reads for the control, from the
// toolkit's own accessible object.
std::string AccessibleName(TForm& form, std::string_view control);

// A font as the native control asks for it, and the face the system draws.
struct TShownFont {
  std::string Face;
  int Height = 0;  // the character height, in pixels
  bool Bold = false;
  std::string DrawnFace;  // Face, or one of the same metrics where Face is missing
  int DrawnHeight = 0;
  bool FixedPitch = false;  // the face drawn
};
TShownFont WindowFont(TForm& form);
TShownFont FontOf(TForm& form, std::string_view control);

// The component name of the control that has the keyboard focus, or "" when
// none of the form's has.
std::string FocusedControl(TForm& form);

// The text the form announced to assistive tools last, as its native
// window holds it for them; "" before the first.
std::string Announcement(TForm& form);

}  // namespace Quorvane::Testing

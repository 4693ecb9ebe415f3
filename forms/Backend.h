// The seam between the form layer and a toolkit. The form layer keeps every
// property of its forms and controls. A backend makes one native window or
// widget, a peer, for each: a form's window once the window's own settings
// are read, each control once the whole layout is, made at once from the
// properties the form layer holds, and told of every later change. A peer
// reports only what the toolkit alone knows: a click, the client size the
// user dragged, the close box, the system's settings-change notice, the
// size a text takes in a font (a label's, a memo's lines), and the part
// of the screen windows may take. One backend is linked into each
// program, chosen by the CMake option QUORVANE_FORMS_BACKEND: forms/qt/ on
// Qt Widgets, forms/win32/ on the Win32 API, or forms/headless/, which
// shows nothing and keeps a record of what it was told.
//
// Each kind of control is one file pair here, Label.{h,cpp} say, with the
// interface of its peer, and one file in each backend, QtLabel.cpp say,
// that defines the kind's NewPeer (Control.h): a backend without one fails
// to link. forms/CMakeLists.txt lists the kinds.
//
// Ownership, the one rule of every backend: the application owns its peer,
// which is the window system; a form owns its peer, and the peer the native
// window; a control owns its peer, and the peer the native widget on the
// form's window. The forms go before the window system, a form's controls
// before its window, and a control that goes earlier takes its widget
// along, so no native object outlives what it shows or reports to.
// Texts are 8-bit, as everywhere in the system.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "forms/Font.h"
#include "forms/Geometry.h"

namespace Quorvane {

class TApplication;
class TForm;
struct TIconImage;
struct TProgramIdentity;

class TControlPeer {
 public:
  virtual ~TControlPeer() = default;

  // A new place or size: a label's new text, or the client area resized.
  virtual void SetBounds(const TRect& bounds) = 0;
};

// What a form's native window reports to its form.
class TFormEvents {
 public:
  // The user resized the window: the new size of its client area.
  virtual void ClientResized(TSize client) = 0;
  // The window was closed, by its close box or by the program, and is
  // hidden; or another program destroyed it.
  virtual void Closed() = 0;
  // Texts take other sizes than before: the window moved to a monitor of
  // another DPI, say.
  virtual void TextSizesChanged() = 0;

 protected:
  ~TFormEvents() = default;
};

class TFormPeer {
 public:
  virtual ~TFormPeer() = default;

  virtual void SetCaption(std::string_view caption) = 0;
  virtual void Show() = 0;
  // Hides the window and reports Closed.
  virtual void Close() = 0;
  // Paints the window and its controls now, without returning to the event loop.
  virtual void Repaint() = 0;
  // Tells assistive tools such as screen readers the text at once, as a
  // result the user did not move the focus to, and shows nothing: the
  // focus stays where it is. A newer text replaces an older one not yet
  // spoken where the system allows it.
  virtual void Announce(std::string_view text) = 0;

  // The size the text takes in the font on this window: what a label that
  // shows it whole needs.
  virtual TSize TextSize(std::string_view text, const TFont& font) const = 0;
  // The height a status bar on this window needs to show its text whole in
  // the desktop's status-bar font.
  virtual int StatusBarHeight() const = 0;
  // The height a memo on this window needs to show that many whole lines
  // in the font, with its frame, its margins and, where it has one, its
  // horizontal scroll bar.
  virtual int MemoHeight(int lines, const TFont& font, bool horizontalScrollBar) const = 0;
  // The client area's new size, before the window is shown: where its
  // controls need more room than its layout gives them.
  virtual void SetClientSize(TSize client) = 0;
  // The part of the screen the window stands on that windows may take (the
  // screen less the desktop's panels and task bars), in layout pixels,
  // rounded inwards; empty where the system knows of no screen.
  virtual TRect WorkArea() const = 0;
  // The window's new place on the screen, its frame's top left corner,
  // before it is shown.
  virtual void SetPlace(int left, int top) = 0;

  // Once its controls are made (Control.h): the ones Tab visits, in order;
  // the first takes the focus.
  virtual void SetTabOrder(std::span<TControlPeer* const> order) = 0;
};

class TApplicationPeer {
 public:
  virtual ~TApplicationPeer() = default;

  // The name the desktop shows for the running program.
  virtual void SetTitle(std::string_view title) = 0;
  // The program's icon as images of one drawing at several sizes, for every
  // window; a backend whose system takes the icon from the program file's
  // resources leaves them (and the program carries none for it).
  virtual void SetIcon(std::span<const TIconImage> images) = 0;
  // A new, hidden top-level window made from the form's own settings.
  virtual std::unique_ptr<TFormPeer> NewForm(const TForm& form, TFormEvents& events) = 0;
  // Runs the event loop until Quit; the status Quit was given.
  virtual int Run() = 0;
  virtual void Quit(int status) = 0;
  // Shows the line that tells of a failure that ends the program, which the
  // application has written on stderr, where a user who sees no console
  // sees it: a message box, where programs have no console; nothing, where
  // stderr reaches the user.
  virtual void ShowFailure(std::string_view line) = 0;
};

// Opens the window system for the application, as the program the identity
// names; each backend defines it, and the program passes it to
// TApplication::Initialize. The application then hears of the system's
// settings changes through SettingsChanged. Where no display can be opened
// it says so in one line, naming the program's start command, and ends the
// process with EXIT_FAILURE. A display it cannot draw on (too few colours,
// no font) and a native window or control that cannot be made throw
// TWindowSystemError (WindowSystemError.h).
std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication& application, const TProgramIdentity& identity);

}  // namespace Quorvane

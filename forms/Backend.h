// The seam between the form layer and a toolkit. The form layer keeps every
// property of its forms and controls and drives one peer for each: the peer
// creates the native window or widget, applies what it is told, and reports
// clicks, resizes and the system's settings-change notice back. One backend
// is built in, chosen by the CMake option QUORVANE_FORMS_BACKEND: forms/qt/
// on Qt Widgets, or forms/win32/ on the Win32 API.
//
// Ownership: a form owns its peer, and the peer its native top-level window.
// A control owns its peer, but the native widget belongs to the form's
// window, the toolkit's own way, and goes with it: a control lives as long
// as its form, and nothing native is ever destroyed twice or in a set order.
// Texts are 8-bit, as everywhere in the system.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/Font.h"
#include "forms/Geometry.h"
#include "forms/SystemColour.h"

namespace Quorvane {

class TApplication;
class TButton;
struct TProgramIdentity;

class TControlPeer {
 public:
  virtual ~TControlPeer() = default;

  // The name tools and tests find the native control by.
  virtual void SetName(std::string_view name) = 0;
  // The name assistive tools such as screen readers give the control, for
  // one whose text does not say what it is (a box of lines, say).
  virtual void SetAccessibleName(std::string_view name) = 0;
  virtual void SetBounds(const TRect& bounds) = 0;
  virtual void SetFont(const TFont& font) = 0;
  // Paints now, without returning to the event loop.
  virtual void Repaint() = 0;
};

class TLabelPeer : public TControlPeer {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // The size the caption takes in the label's font.
  virtual TSize TextSize() const = 0;
  // A heading: assistive tools present the label as the title of what follows it.
  virtual void SetHeading(bool heading) = 0;
};

class TButtonPeer : public TControlPeer {
 public:
  virtual std::string Caption() const = 0;
  // The letter after "&" is the access key, shown underlined.
  virtual void SetCaption(std::string_view caption) = 0;
};

class TMemoPeer : public TControlPeer {
 public:
  // Appends a line, which holds no line break, after the lineCount lines
  // the memo holds, and scrolls to it unless an update is under way.
  virtual void AddLine(std::string_view line, int lineCount) = 0;
  // Between the two, lines are added without scrolling or painting; the end
  // scrolls to the last line and shows them all.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void Clear() = 0;
  virtual std::string Line(int index) const = 0;
  // Read-only still lets a person select and copy.
  virtual void SetReadOnly(bool readOnly) = 0;
  // The scroll bars shown, always.
  virtual void SetScrollBars(bool horizontal, bool vertical) = 0;
  virtual void SetWordWrap(bool wordWrap) = 0;
};

class TStatusBarPeer : public TControlPeer {
 public:
  virtual std::string SimpleText() const = 0;
  virtual void SetSimpleText(std::string_view text) = 0;
  virtual void SetSimplePanel(bool simplePanel) = 0;
  virtual void SetSizeGrip(bool sizeGrip) = 0;
  // The desktop's status-bar font from now on, instead of SetFont's.
  virtual void UseSystemFont() = 0;
};

// What a form's native window reports to its form.
class TFormEvents {
 public:
  virtual void ClientResized(TSize client) = 0;

 protected:
  ~TFormEvents() = default;
};

class TFormPeer {
 public:
  virtual ~TFormPeer() = default;

  virtual void SetName(std::string_view name) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // The place of the window's outer top left corner on the screen.
  virtual void SetPosition(int left, int top) = 0;
  virtual TSize ClientSize() const = 0;
  virtual void SetClientSize(TSize client) = 0;
  // The least and the most width the client area may take; 0 for no limit.
  virtual void SetMinClientWidth(int width) = 0;
  virtual void SetMaxClientWidth(int width) = 0;
  // A sizeable frame with a caption; the close box comes with the system menu.
  virtual void SetBorderIcons(bool systemMenu, bool minimize, bool maximize) = 0;
  virtual void SetColour(TSystemColour colour) = 0;
  virtual void SetFont(const TFont& font) = 0;
  // The controls Tab visits, in order; the first one takes the focus.
  virtual void SetTabOrder(std::span<TControlPeer* const> order) = 0;
  // Every control of the window, in the order a reader meets them on the
  // screen; assistive tools list them so.
  virtual void SetReadingOrder(std::span<TControlPeer* const> order) = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
  // Paints the window and its controls now, without returning to the event loop.
  virtual void Repaint() = 0;

  // New native controls on this window.
  virtual std::unique_ptr<TLabelPeer> NewLabel() = 0;
  // A click, by mouse or key, calls button.Click().
  virtual std::unique_ptr<TButtonPeer> NewButton(TButton& button) = 0;
  virtual std::unique_ptr<TMemoPeer> NewMemo() = 0;
  virtual std::unique_ptr<TStatusBarPeer> NewStatusBar() = 0;
};

class TApplicationPeer {
 public:
  virtual ~TApplicationPeer() = default;

  // The name the desktop shows for the running program.
  virtual void SetTitle(std::string_view title) = 0;
  // The program's icon as PNG images of one drawing at several sizes, for
  // every window; a backend whose system takes the icon from the program
  // file's resources may leave them.
  virtual void SetIcon(std::span<const std::string_view> pngImages) = 0;
  // Shows the main form and runs the event loop until it closes; the exit status.
  virtual int Run(TFormPeer& mainForm) = 0;
};

// Opens the window system for the application, as the program the identity
// names. The application then hears of the system's settings changes
// through SettingsChanged. Where no display can be opened it says so in one
// line, naming the program's start command, and ends the process with
// EXIT_FAILURE.
std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication& application, const TProgramIdentity& identity);

// A new, hidden top-level window for a form, once the window system is open.
std::unique_ptr<TFormPeer> NewFormPeer(TFormEvents& events);

}  // namespace Quorvane

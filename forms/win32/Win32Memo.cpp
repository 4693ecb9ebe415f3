#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "forms/win32/Win32ControlPeer.h"
#include "forms/win32/Win32Controls.h"

namespace Quorvane {

namespace {

// A multi-line edit control. It reads its scroll bars and whether it wraps
// only when it is made, so changing either makes the window anew: once,
// when it is first placed, for the changes its layout makes. A line is
// appended by replacing the empty selection at the end, which costs the
// same however long the text has grown.
class TWin32MemoPeer final : public TWin32ControlPeer<TMemoPeer> {
 public:
  explicit TWin32MemoPeer(HWND form)
      : TWin32ControlPeer(form, "EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE),
        FWantedStyle(Style()) {
    Prepare();
  }

  void AddLine(std::string_view line, int lineCount) override {
    std::string text = lineCount > 0 ? "\r\n" : "";
    text += line;
    if (FUpdating) {
      FPending += text;
      return;
    }
    Append(text);
    ScrollToEnd();
  }

  // Lines added meanwhile wait, and go into the control at once at the end.
  void BeginUpdate() override {
    FUpdating = true;
    ::SendMessageA(FHandle, WM_SETREDRAW, FALSE, 0);
  }

  void EndUpdate() override {
    FUpdating = false;
    Flush();
    ::SendMessageA(FHandle, WM_SETREDRAW, TRUE, 0);
    ScrollToEnd();
    ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }

  void Clear() override {
    FPending.clear();
    ::SetWindowTextA(FHandle, "");
  }

  std::string Line(int index) const override {
    Flush();
    const auto start = ::SendMessageA(FHandle, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    if (start < 0) return {};
    const auto length = static_cast<std::size_t>(::SendMessageA(FHandle, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    // EM_GETLINE reads the buffer's size from its first WORD and writes no NUL.
    std::vector<char> buffer(std::max<std::size_t>(length, sizeof(WORD)) + 1, '\0');
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(std::min<std::size_t>(buffer.size(), 0xFFFF));
    const auto copied =
        ::SendMessageA(FHandle, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  }

  void SetBounds(const TRect& bounds) override {
    if (!Placed()) Remake(FWantedStyle);
    TWin32ControlPeer::SetBounds(bounds);
  }

  void SetReadOnly(bool readOnly) override { ::SendMessageA(FHandle, EM_SETREADONLY, readOnly, 0); }

  void SetScrollBars(bool horizontal, bool vertical) override {
    DWORD style = FWantedStyle & ~(WS_HSCROLL | WS_VSCROLL);
    if (horizontal) style |= WS_HSCROLL;
    if (vertical) style |= WS_VSCROLL;
    Restyle(style);
  }

  void SetWordWrap(bool wordWrap) override {
    Restyle(wordWrap ? FWantedStyle & ~ES_AUTOHSCROLL : FWantedStyle | ES_AUTOHSCROLL);
  }

  // A read-only edit control asks for the colours of a static one; it keeps
  // the colour of a box of text all the same.
  HBRUSH Colours(HDC context, TSystemColour) override { return PaintColours(context, COLOR_WINDOW); }

 private:
  // A window not placed yet is made anew when it is.
  void Restyle(DWORD style) {
    FWantedStyle = style;
    if (Placed()) Remake(style);
  }

  void Remake(DWORD style) {
    if (style == Style()) return;
    // Read-only is a style of the window too, kept by EM_SETREADONLY.
    Recreate(style | (::GetWindowLongA(FHandle, GWL_STYLE) & ES_READONLY));
    FWantedStyle = Style();
    Prepare();
  }

  // Every new window: no limit to its text, and the keys of a text box.
  void Prepare() {
    ::SendMessageA(FHandle, EM_SETLIMITTEXT, 0, 0);
    ::SetWindowSubclass(FHandle, &KeyProcedure, 0, 0);
  }

  // The control puts a selection beyond the end at the end: asking for the
  // text's length instead would cost a pass over the whole text.
  void Append(const std::string& text) const {
    constexpr int PastTheEnd = 0x7FFFFFFF;
    ::SendMessageA(FHandle, EM_SETSEL, PastTheEnd, PastTheEnd);
    ::SendMessageA(FHandle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  }

  void Flush() const {
    if (FPending.empty()) return;
    Append(FPending);
    FPending.clear();
  }

  void ScrollToEnd() { ::SendMessageA(FHandle, WM_VSCROLL, SB_BOTTOM, 0); }

  // Ctrl+A selects everything, which not every system's edit control does
  // itself. Tab and Shift+Tab go on to the next control, as in a dialog,
  // instead of into the text.
  static LRESULT CALLBACK KeyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_CHAR && wParam == 'A' - '@') {  // the character that Ctrl+A types
      ::SendMessageA(window, EM_SETSEL, 0, -1);
      return 0;
    }
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
        return result & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
      return result & ~DLGC_WANTTAB;
    }
    return result;
  }

  DWORD FWantedStyle;  // the style the layout asks for: Style() once the window has it
  bool FUpdating = false;
  mutable std::string FPending;  // the lines added during an update, until it ends or one is read
};

}  // namespace

std::unique_ptr<TMemoPeer> NewWin32Memo(HWND form) { return std::make_unique<TWin32MemoPeer>(form); }

}  // namespace Quorvane

#include <windows.h>

#include <string>
#include <utility>

#include "forms/Memo.h"
#include "forms/win32/Win32ControlPeer.h"

namespace Quorvane {

namespace {

// The styles an edit control reads only when it is made.
DWORD StyleOf(const TMemo& memo) {
  DWORD style = ES_MULTILINE | ES_AUTOVSCROLL;
  if (!memo.WordWrap()) style |= ES_AUTOHSCROLL;
  if (memo.HorizontalScrollBar()) style |= WS_HSCROLL;
  if (memo.VerticalScrollBar()) style |= WS_VSCROLL;
  if (memo.ReadOnly()) style |= ES_READONLY;
  return style;
}

// A multi-line edit control. A run of lines is appended by replacing the
// empty selection at the end. Wine's edit control walks its lines from the
// first on every append, so new lines wait here until the control is next
// asked anything or the message loop comes round, before any paint: commands
// with no message loop between them cost the same however long the log, and
// what the control shows or answers is as if each run had reached it at once.
class TWin32MemoPeer final : public TWin32ControlPeer<TMemoPeer> {
 public:
  TWin32MemoPeer(TWin32ControlHost& form, const TMemo& memo)
      : TWin32ControlPeer(form, memo, "EDIT", StyleOf(memo), WS_EX_CLIENTEDGE, "") {
    ::SendMessageA(FHandle, EM_SETLIMITTEXT, 0, 0);  // no limit to the log
  }

  // Its lines end in CR LF.
  void AppendText(std::string_view text) override {
    for (const char character : text) {
      if (character == '\n') FPending += '\r';
      FPending += character;
    }
    if (!FPending.empty() && !FShowPosted) FShowPosted = ::PostMessageA(FHandle, ShowPendingMessage, 0, 0) != FALSE;
  }

  void Clear() override {
    FPending.clear();
    ::SetWindowTextA(FHandle, "");
  }

  // A read-only edit control asks for the colours of a static one; it keeps
  // the colour of a box of text all the same.
  HBRUSH BackgroundBrush(HDC context, TSystemColour) override { return PaintColours(context, COLOR_WINDOW); }

 private:
  // Posted to the control itself when lines begin to wait.
  static constexpr UINT ShowPendingMessage = WM_APP;

  // Hands the control the lines that wait, and scrolls to the newest. The
  // control puts a selection beyond the end at the end: asking for the
  // text's length instead would cost a pass over the whole text.
  void ShowPending() {
    if (FPending.empty()) return;
    const std::string lines = std::exchange(FPending, {});  // the messages below come back here
    constexpr int PastTheEnd = 0x7FFFFFFF;
    ::SendMessageA(FHandle, EM_SETSEL, PastTheEnd, PastTheEnd);
    ::SendMessageA(FHandle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(lines.c_str()));
    ::SendMessageA(FHandle, WM_VSCROLL, SB_BOTTOM, 0);
  }

  // Every message to the control finds the waiting lines in it. Ctrl+A
  // selects everything, which not every system's edit control does itself.
  // Tab and Shift+Tab go on to the next control, as in a dialog, instead of
  // into the text.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    ShowPending();
    if (message == ShowPendingMessage) {
      FShowPosted = false;
      return 0;
    }
    if (message == WM_CHAR && wParam == 'A' - '@') {  // the character that Ctrl+A types
      ::SendMessageA(FHandle, EM_SETSEL, 0, -1);
      return 0;
    }
    const LRESULT result = ClassMessage(message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
        return result & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
      return result & ~DLGC_WANTTAB;
    }
    return result;
  }

  std::string FPending;  // CR LF lines the control does not have yet
  bool FShowPosted = false;
};

}  // namespace

std::unique_ptr<TControlPeer> TMemo::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32MemoPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane

#include <windows.h>

#include <commctrl.h>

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
// empty selection at the end, which costs the same however long the text
// has grown.
class TWin32MemoPeer final : public TWin32ControlPeer<TMemoPeer> {
 public:
  TWin32MemoPeer(TWin32ControlHost& form, const TMemo& memo)
      : TWin32ControlPeer(form, memo, "EDIT", StyleOf(memo), WS_EX_CLIENTEDGE, "") {
    ::SendMessageA(FHandle, EM_SETLIMITTEXT, 0, 0);  // no limit to the log
    ::SetWindowSubclass(FHandle, &KeyProcedure, 0, 0);
  }

  // The control puts a selection beyond the end at the end: asking for the
  // text's length instead would cost a pass over the whole text. Its lines
  // end in CR LF.
  void AppendText(std::string_view text) override {
    std::string lines;
    lines.reserve(text.size() + 16);
    for (const char character : text) {
      if (character == '\n') lines += '\r';
      lines += character;
    }
    constexpr int PastTheEnd = 0x7FFFFFFF;
    ::SendMessageA(FHandle, EM_SETSEL, PastTheEnd, PastTheEnd);
    ::SendMessageA(FHandle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(lines.c_str()));
    ::SendMessageA(FHandle, WM_VSCROLL, SB_BOTTOM, 0);
  }

  void Clear() override { ::SetWindowTextA(FHandle, ""); }

  // A read-only edit control asks for the colours of a static one; it keeps
  // the colour of a box of text all the same.
  HBRUSH BackgroundBrush(HDC context, TSystemColour) override { return PaintColours(context, COLOR_WINDOW); }

 private:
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
};

}  // namespace

std::unique_ptr<TControlPeer> TMemo::NewPeer(TFormPeer& window) {
  return std::make_unique<TWin32MemoPeer>(Win32Host(window), *this);
}

}  // namespace Quorvane

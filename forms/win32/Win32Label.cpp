#include "forms/win32/Win32ControlPeer.h"
#include "forms/win32/Win32Controls.h"

namespace Quorvane {

namespace {

// A static control: the text as written on one line from the top left, with no "&"
// taken for an access key.
class TWin32LabelPeer final : public TWin32ControlPeer<TLabelPeer> {
 public:
  explicit TWin32LabelPeer(HWND form) : TWin32ControlPeer(form, "STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}

  std::string Caption() const override { return WindowText(FHandle); }
  void SetCaption(std::string_view caption) override { ::SetWindowTextA(FHandle, std::string(caption).c_str()); }

  // Measured with GDI in the font the label shows, back in layout pixels:
  // on a memory device context of the screen's kind, which measures as the
  // label's own would and is made once, where a window's costs a round of
  // messages each time.
  TSize TextSize() const override {
    static const HDC context = ::CreateCompatibleDC(nullptr);
    const std::string caption = Caption();
    const auto font = reinterpret_cast<HFONT>(::SendMessageA(FHandle, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = ::SelectObject(context, font != nullptr ? font : ::GetStockObject(SYSTEM_FONT));
    SIZE size{};
    ::GetTextExtentPoint32A(context, caption.c_str(), static_cast<int>(caption.size()), &size);
    ::SelectObject(context, previous);
    const int dpi = Win32Dpi::Of(FHandle);
    return {Win32Dpi::Unscaled(size.cx, dpi), Win32Dpi::Unscaled(size.cy, dpi)};
  }

  // The system's accessible objects know no heading: a static text stays one.
  void SetHeading(bool) override {}
};

}  // namespace

std::unique_ptr<TLabelPeer> NewWin32Label(HWND form) { return std::make_unique<TWin32LabelPeer>(form); }

}  // namespace Quorvane

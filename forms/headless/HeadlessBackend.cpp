// The headless backend: forms and controls with no window at all, each
// peer keeping what it was told. For programs that build forms without a
// display, such as the fuzz target of the stored layout reader. A label's
// text takes 7 x 15 pixels a character, a plain stand-in for a font.
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Backend.h"

namespace Quorvane {

namespace {

template <typename Interface>
class THeadlessControlPeer : public Interface {
 public:
  void SetName(std::string_view) override {}
  void SetAccessibleName(std::string_view) override {}
  void SetBounds(const TRect&) override {}
  void SetFont(const TFont&) override {}
  void Repaint() override {}
};

class THeadlessLabelPeer final : public THeadlessControlPeer<TLabelPeer> {
 public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(std::string_view caption) override { FCaption = caption; }
  TSize TextSize() const override { return {7 * static_cast<int>(FCaption.size()), 15}; }
  void SetHeading(bool) override {}

 private:
  std::string FCaption;
};

class THeadlessButtonPeer final : public THeadlessControlPeer<TButtonPeer> {
 public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(std::string_view caption) override { FCaption = caption; }

 private:
  std::string FCaption;
};

class THeadlessMemoPeer final : public THeadlessControlPeer<TMemoPeer> {
 public:
  void AddLine(std::string_view line, int) override { FLines.emplace_back(line); }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  void Clear() override { FLines.clear(); }
  std::string Line(int index) const override { return FLines.at(static_cast<std::size_t>(index)); }
  void SetReadOnly(bool) override {}
  void SetScrollBars(bool, bool) override {}
  void SetWordWrap(bool) override {}

 private:
  std::vector<std::string> FLines;
};

class THeadlessStatusBarPeer final : public THeadlessControlPeer<TStatusBarPeer> {
 public:
  std::string SimpleText() const override { return FText; }
  void SetSimpleText(std::string_view text) override { FText = text; }
  void SetSimplePanel(bool) override {}
  void SetSizeGrip(bool) override {}
  void UseSystemFont() override {}

 private:
  std::string FText;
};

class THeadlessFormPeer final : public TFormPeer {
 public:
  void SetName(std::string_view) override {}
  std::string Caption() const override { return FCaption; }
  void SetCaption(std::string_view caption) override { FCaption = caption; }
  void SetPosition(int, int) override {}
  TSize ClientSize() const override { return FClient; }
  void SetClientSize(TSize client) override { FClient = client; }
  void SetMinClientWidth(int) override {}
  void SetMaxClientWidth(int) override {}
  void SetBorderIcons(bool, bool, bool) override {}
  void SetColour(TSystemColour) override {}
  void SetFont(const TFont&) override {}
  void SetTabOrder(std::span<TControlPeer* const>) override {}
  void SetReadingOrder(std::span<TControlPeer* const>) override {}
  void Show() override {}
  void Close() override {}
  void Repaint() override {}

  std::unique_ptr<TLabelPeer> NewLabel() override { return std::make_unique<THeadlessLabelPeer>(); }
  std::unique_ptr<TButtonPeer> NewButton(TButton&) override { return std::make_unique<THeadlessButtonPeer>(); }
  std::unique_ptr<TMemoPeer> NewMemo() override { return std::make_unique<THeadlessMemoPeer>(); }
  std::unique_ptr<TStatusBarPeer> NewStatusBar() override { return std::make_unique<THeadlessStatusBarPeer>(); }

 private:
  std::string FCaption;
  TSize FClient;
};

// No event loop: with no window, nothing could end one.
class THeadlessApplicationPeer final : public TApplicationPeer {
 public:
  void SetTitle(std::string_view) override {}
  void SetIcon(std::span<const std::string_view>) override {}
  int Run(TFormPeer&) override { return 0; }
};

}  // namespace

std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication&, const TProgramIdentity&) {
  return std::make_unique<THeadlessApplicationPeer>();
}

std::unique_ptr<TFormPeer> NewFormPeer(TFormEvents&) { return std::make_unique<THeadlessFormPeer>(); }

}  // namespace Quorvane

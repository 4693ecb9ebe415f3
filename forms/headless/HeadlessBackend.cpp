// The headless backend: forms and controls with no window at all. Its peers
// keep nothing but what makes them answer (a label's text size) and record
// what they are told (HeadlessRecord.h). For programs that build forms
// without a display: the form layer's tests and the layout fuzzer. Here are
// its application and its windows; each kind of control has its own file
// (HeadlessLabel.cpp, ...).
#include <string>
#include <utility>
#include <vector>

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/Form.h"
#include "forms/LayoutError.h"
#include "forms/headless/HeadlessControlPeer.h"
#include "forms/headless/HeadlessRecord.h"

namespace Quorvane {

namespace {

std::vector<std::string>* Record = nullptr;
TRect AvailableArea{0, 0, 1024, 768};

using Headless::Say;

class THeadlessFormPeer final : public TFormPeer {
 public:
  THeadlessFormPeer(const TForm& form, TFormEvents& events) : FName(form.Name()), FEvents(events) {
    Say(FName, "made at " + std::to_string(form.Left()) + "," + std::to_string(form.Top()) + " client " +
                   std::to_string(form.ClientSize().Width) + "x" + std::to_string(form.ClientSize().Height) + " " +
                   Quoted(form.Caption()));
  }
  ~THeadlessFormPeer() override { Say(FName, "gone"); }

  void SetCaption(std::string_view caption) override { Say(FName, "caption " + Quoted(caption)); }
  void Show() override { Say(FName, "shown"); }
  void Close() override {
    Say(FName, "closed");
    FEvents.Closed();
  }
  void Repaint() override { Say(FName, "repainted"); }
  void Announce(std::string_view text) override { Say(FName, "announced " + Quoted(text)); }

  TSize TextSize(std::string_view text, const TFont&) const override {
    return {Headless::CharacterSize.Width * static_cast<int>(text.size()), Headless::CharacterSize.Height};
  }

  int StatusBarHeight() const override { return Headless::StatusBarHeight; }
  int MemoHeight(int lines, const TFont&, bool horizontalScrollBar) const override {
    return lines * Headless::CharacterSize.Height + Headless::MemoFrameHeight +
           (horizontalScrollBar ? Headless::ScrollBarHeight : 0);
  }
  void SetClientSize(TSize client) override {
    Say(FName, "client " + std::to_string(client.Width) + "x" + std::to_string(client.Height));
  }
  TRect WorkArea() const override { return AvailableArea; }
  void SetPlace(int left, int top) override { Say(FName, "place " + std::to_string(left) + "," + std::to_string(top)); }

  void SetTabOrder(std::span<TControlPeer* const> order) override {
    std::string names;
    for (const TControlPeer* control : order) {
      if (!names.empty()) names += ", ";
      names += dynamic_cast<const THeadlessNamed&>(*control).Name();
    }
    Say(FName, "tab order " + names);
  }

  void ResizeByUser(TSize client) { FEvents.ClientResized(client); }

 private:
  const std::string FName;
  TFormEvents& FEvents;
};

// No event loop: with no window, nothing could end one.
class THeadlessApplicationPeer final : public TApplicationPeer {
 public:
  void SetTitle(std::string_view title) override { Say("application", "title " + Quoted(title)); }
  void SetIcon(std::span<const TIconImage> images) override {
    Say("application", "icon of " + std::to_string(images.size()) + " images");
  }
  std::unique_ptr<TFormPeer> NewForm(const TForm& form, TFormEvents& events) override {
    return std::make_unique<THeadlessFormPeer>(form, events);
  }
  int Run() override { return 0; }
  void Quit(int status) override { Say("application", "quit with " + std::to_string(status)); }
  void ShowFailure(std::string_view) override {}
};

}  // namespace

std::unique_ptr<TApplicationPeer> OpenWindowSystem(TApplication&, const TProgramIdentity&) {
  return std::make_unique<THeadlessApplicationPeer>();
}

namespace Headless {

void Say(const std::string& name, const std::string& what) {
  if (Record != nullptr) Record->push_back(name + ": " + what);
}

std::vector<std::string>* RecordInto(std::vector<std::string>* calls) { return std::exchange(Record, calls); }

TRect SetWorkArea(const TRect& area) { return std::exchange(AvailableArea, area); }

void ResizeByUser(const TForm& form, TSize client) {
  dynamic_cast<THeadlessFormPeer&>(form.Peer()).ResizeByUser(client);
}

}  // namespace Headless

}  // namespace Quorvane

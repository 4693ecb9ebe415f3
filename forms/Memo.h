// TMemo: a box of text lines, here the log. Its Lines are appended at the
// end (the box then scrolls to the newest line), read and cleared by the
// program; read-only, a person can still select and copy them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Backend.h"
#include "forms/Control.h"

namespace Quorvane {

class TMemo;

class TMemoPeer : public TControlPeer {
 public:
  // Appends the text after what the memo shows, "\n" ending a line, and
  // scrolls to its last line.
  virtual void AppendText(std::string_view text) = 0;
  virtual void Clear() = 0;
};

enum class TScrollStyle { None, Horizontal, Vertical, Both };

// The lines of a memo. They are kept here, and the native control is handed
// each new run of them as one text.
class TMemoLines {
 public:
  // Appends a line, which holds no line break, and shows it.
  void Add(std::string_view line);
  void Clear();
  int Count() const { return static_cast<int>(FLines.size()); }
  // The line at index, from 0 to Count() - 1.
  const std::string& operator[](int index) const { return FLines[static_cast<std::size_t>(index)]; }

  // While an update is held, Add only keeps the line: nothing reaches the
  // native control, which is neither scrolled nor painted, until the last
  // update ends and hands it every line at once and shows the last. A
  // command that measures time between its lines so measures nothing of the
  // drawing. Updates nest.
  class TUpdate {
   public:
    explicit TUpdate(TMemoLines& lines) : FLines(lines) { ++FLines.FUpdates; }
    ~TUpdate() {
      if (--FLines.FUpdates == 0) FLines.ShowNew();
    }
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

   private:
    TMemoLines& FLines;
  };

 private:
  friend class TMemo;
  explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

  // Hands the native control, when there is one, the lines it does not show
  // yet, unless an update is held.
  void ShowNew();
  void ShowNewOn(TMemoPeer& peer);

  TMemo& FMemo;
  std::vector<std::string> FLines;
  std::size_t FShown = 0;  // the first lines, which the native control has
  int FUpdates = 0;
};

class TMemo : public TControl {
 public:
  QUORVANE_COMPONENT_CLASS();
  // The whole lines a memo keeps in view however small its window: a log
  // shows the newest line with the two before it.
  static constexpr int LeastLines = 3;

  explicit TMemo(TComponent* owner);

  // Change while the program runs.
  TMemoLines& Lines() { return FLines; }
  const TMemoLines& Lines() const { return FLines; }

  // Read-only still lets a person select with mouse and keys and copy.
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly);
  // The scroll bars shown, always.
  bool HorizontalScrollBar() const {
    return FScrollBars == TScrollStyle::Horizontal || FScrollBars == TScrollStyle::Both;
  }
  bool VerticalScrollBar() const { return FScrollBars == TScrollStyle::Vertical || FScrollBars == TScrollStyle::Both; }
  void SetScrollBars(TScrollStyle scrollBars);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wordWrap);

 protected:
  std::unique_ptr<TControlPeer> NewPeer(TFormPeer& window) override;
  // Lines added before the native control was made go to it at once.
  void PeerMade() override;
  // Stretched, it still shows LeastLines whole lines.
  int LeastStretchedHeight() const override;

 private:
  friend class TMemoLines;
  TMemoPeer* MemoPeer() const;

  TMemoLines FLines;
  bool FReadOnly = false;
  TScrollStyle FScrollBars = TScrollStyle::None;
  bool FWordWrap = true;
};

}  // namespace Quorvane

// Unit main: the main window, FormMain of class TFormMain. Its controls and
// the stopwatch component are built from its stored layout (main.layout);
// FormCreate shows the counter's frequency, the tick and the elapsed time.
#pragma once

#include <span>
#include <string>

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Memo.h"
#include "forms/StatusBar.h"
#include "stopwatch/QuorvaneTimer.h"

namespace Quorvane {

class TFormMain : public TForm {
 public:
  explicit TFormMain(TComponent* owner);

  // Published: each points at the component of its name once the form is built.
  TQuorvaneTimer* QuorvaneTimer = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TButton* btnStart = nullptr;
  TButton* btnStop = nullptr;
  TButton* btnLap = nullptr;
  TButton* btnTest = nullptr;
  TButton* btnClear = nullptr;
  TButton* btnExit = nullptr;
  TMemo* Memo1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;

  // Published handlers, bound by name from the stored layout.
  void FormCreate(TComponent* sender);
  void btnStartClick(TComponent* sender);
  void btnStopClick(TComponent* sender);
  void btnLapClick(TComponent* sender);
  void btnTestClick(TComponent* sender);
  void btnClearClick(TComponent* sender);
  void btnExitClick(TComponent* sender);

  const TClassInfo& FormClass() const override { return ClassInfo; }
  std::span<const TPublishedField> PublishedFields() const override;

  static const TClassInfo ClassInfo;

 private:
  // Label3: "Elapsed Time / msec = " and the value text.
  void ShowElapsed(const std::string& valueText);
};

// Registers the classes the stored layout of TFormMain names beyond the
// form layer's own controls: the stopwatch component.
void RegisterFormMainClasses();

}  // namespace Quorvane

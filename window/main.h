// Unit main: the main window, FormMain of class TFormMain. Its controls and
// the stopwatch component are built from its stored layout (main.layout);
// FormCreate shows the counter's frequency, the tick and the elapsed time.
#pragma once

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

  const TClassInfo& ClassType() const override { return ClassInfo; }
  static const TClassInfo ClassInfo;

 private:
  // Label3: "Elapsed Time / msec = " and the value text.
  void ShowElapsed(const std::string& valueText);
};

// Registers what building TFormMain needs beyond the form layer's own
// controls: its stored layout, built into the program, and the class of the
// stopwatch component.
void RegisterFormMainClasses();

}  // namespace Quorvane

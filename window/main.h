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

// Published: each points at the component of its name once the form is built.
#define QUORVANE_FORM_MAIN_FIELDS(FIELD) \
  FIELD(TQuorvaneTimer, QuorvaneTimer)   \
  FIELD(TLabel, Label1)                  \
  FIELD(TLabel, Label2)                  \
  FIELD(TLabel, Label3)                  \
  FIELD(TLabel, Label4)                  \
  FIELD(TButton, btnStart)               \
  FIELD(TButton, btnStop)                \
  FIELD(TButton, btnLap)                 \
  FIELD(TButton, btnTest)                \
  FIELD(TButton, btnClear)               \
  FIELD(TButton, btnExit)                \
  FIELD(TMemo, Memo1)                    \
  FIELD(TStatusBar, StatusBar1)

class TFormMain : public TForm {
 public:
  explicit TFormMain(TComponent* owner);

  QUORVANE_PUBLISHED_FIELDS(QUORVANE_FORM_MAIN_FIELDS);

  // Published handlers, bound by name from the stored layout.
  void FormCreate(TComponent* sender);
  void btnStartClick(TComponent* sender);
  void btnStopClick(TComponent* sender);
  void btnLapClick(TComponent* sender);
  void btnTestClick(TComponent* sender);
  void btnClearClick(TComponent* sender);
  void btnExitClick(TComponent* sender);

 private:
  // Label3: "Elapsed Time / msec = " and the value text.
  void ShowElapsed(const std::string& valueText);
};

// Registers what building TFormMain needs beyond the form layer's own
// controls: its stored layout, built into the program, and the class of the
// stopwatch component.
void RegisterFormMainClasses();

}  // namespace Quorvane

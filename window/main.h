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

// The published fields, each named once (Component.h): each points at the
// component of its name once the form is built.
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

// The published handlers, each named once, bound by name from the stored
// layout: FormCreate, then one for each button's click.
#define QUORVANE_FORM_MAIN_METHODS(METHOD) \
  METHOD(FormCreate)                       \
  METHOD(btnStartClick)                    \
  METHOD(btnStopClick)                     \
  METHOD(btnLapClick)                      \
  METHOD(btnTestClick)                     \
  METHOD(btnClearClick)                    \
  METHOD(btnExitClick)

class TFormMain : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TFormMain(TComponent* owner);

  // TQuorvaneTimer* QuorvaneTimer, TLabel* Label1, ...
  QUORVANE_FORM_MAIN_FIELDS(QUORVANE_FIELD_MEMBER)
  // void FormCreate(TComponent* sender), void btnStartClick(TComponent* sender), ...
  QUORVANE_FORM_MAIN_METHODS(QUORVANE_METHOD_MEMBER)

 private:
  // Label3: "Elapsed Time / msec = " and the value text.
  void ShowElapsed(const std::string& valueText);
};

// Registers the stored layout of TFormMain, built into the program. Its
// components' classes register themselves.
void RegisterFormMainLayout();

}  // namespace Quorvane

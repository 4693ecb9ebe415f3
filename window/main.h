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
#define QUORVANE_FORM_MAIN_FIELDS(FIELD, Owner) \
  FIELD(Owner, TQuorvaneTimer, QuorvaneTimer)   \
  FIELD(Owner, TLabel, Label1)                  \
  FIELD(Owner, TLabel, Label2)                  \
  FIELD(Owner, TLabel, Label3)                  \
  FIELD(Owner, TLabel, Label4)                  \
  FIELD(Owner, TButton, btnStart)               \
  FIELD(Owner, TButton, btnStop)                \
  FIELD(Owner, TButton, btnLap)                 \
  FIELD(Owner, TButton, btnTest)                \
  FIELD(Owner, TButton, btnClear)               \
  FIELD(Owner, TButton, btnExit)                \
  FIELD(Owner, TMemo, Memo1)                    \
  FIELD(Owner, TStatusBar, StatusBar1)

// The published handlers, each named once, bound by name from the stored
// layout: FormCreate, then one for each button's click.
#define QUORVANE_FORM_MAIN_METHODS(METHOD, Owner) \
  METHOD(Owner, FormCreate)                       \
  METHOD(Owner, btnStartClick)                    \
  METHOD(Owner, btnStopClick)                     \
  METHOD(Owner, btnLapClick)                      \
  METHOD(Owner, btnTestClick)                     \
  METHOD(Owner, btnClearClick)                    \
  METHOD(Owner, btnExitClick)

class TFormMain : public TForm {
 public:
  QUORVANE_COMPONENT_CLASS();

  explicit TFormMain(TComponent* owner);

  // TQuorvaneTimer* QuorvaneTimer, TLabel* Label1, ...
  QUORVANE_FORM_MAIN_FIELDS(QUORVANE_FIELD_MEMBER, TFormMain)
  // void FormCreate(TComponent* sender), void btnStartClick(TComponent* sender), ...
  QUORVANE_FORM_MAIN_METHODS(QUORVANE_METHOD_MEMBER, TFormMain)

 private:
  // Label3: "Elapsed Time / msec = " and the value text.
  void ShowElapsed(const std::string& valueText);
};

// Registers the stored layout of TFormMain, built into the program. Its
// components' classes register themselves.
void RegisterFormMainLayout();

}  // namespace Quorvane

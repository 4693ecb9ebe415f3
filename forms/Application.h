// TApplication: the application object. It opens the window system, owns
// the forms, makes the first one the main form and runs the event loop
// until the main form closes. Start-up, in order: Initialize, SetTitle,
// CreateForm, Run.
#pragma once

#include <QApplication>

#include <memory>
#include <string>

#include "forms/Form.h"

namespace Quorvane {

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Registers the standard controls and opens the window system with a
  // fixed argument list: the program takes no command line, so none of the
  // user's arguments reach Qt (no -platform or -plugin redirects it). With
  // no display it says so in one line and ends the process (WindowSystem.h).
  void Initialize();

  // The name the desktop shows for the running program.
  void SetTitle(std::string title);

  // Creates a form of class T owned by the application and builds it from
  // its stored layout; the first becomes the main form. A layout that cannot
  // be built is reported (standard error, and a message box where there is a
  // screen) and gives nullptr, and Run then fails at once.
  template <typename T>
  T* CreateForm() {
    return static_cast<T*>(AddForm(new T(this)));
  }

  // Shows the main form and runs the event loop until it closes; the exit
  // status: 0, or EXIT_FAILURE when start-up failed.
  int Run();

  // What the system's notice that its settings changed does: reload the
  // decimal separator. Windows delivers the notice itself
  // (SettingsChangeFilter.h); tests deliver it here.
  void DeliverSettingsChange();

 private:
  TForm* AddForm(TForm* form);

  std::unique_ptr<QApplication> FQtApplication;
  TForm* FMainForm = nullptr;
  bool FStartUpFailed = false;
};

}  // namespace Quorvane

// TApplication: the application object. It opens the window system, owns
// the forms, makes the first one the main form and runs the event loop
// until the main form closes. Start-up, in order: Initialize, SetTitle,
// CreateForm, Run.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Quorvane {

class TApplicationPeer;
class TForm;

// Who the program is to the system and to its user.
struct TProgramIdentity {
  std::string_view Name;           // in its messages and to the window system: "quorvane"
  std::string_view ApplicationId;  // reverse-DNS: its desktop entry's, its icon's and its window class's name
  std::string_view StartCommand;   // what its user types to start it: its name, or a script in a checkout
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Registers the standard controls and opens the window system for the
  // program. With no display it says so in one line, naming the program's
  // start command, and ends the process (Backend.h).
  void Initialize(const TProgramIdentity& identity);

  // The name the desktop shows for the running program.
  void SetTitle(std::string title);
  // The program's icon, for its windows and the desktop: PNG images of one
  // drawing at several sizes. The bytes outlive the application.
  void SetIcon(std::span<const std::string_view> pngImages);

  // Creates a form of class T owned by the application and builds it from
  // the layout built in for its class; the first becomes the main form. A
  // layout that cannot be built throws TLayoutError, and the form, built
  // as far as it got, stays the application's to destroy.
  template <typename T>
  T* CreateForm() {
    return static_cast<T*>(AddForm(new T(this)));
  }

  // Shows the main form and runs the event loop until it closes; the exit
  // status. There is a main form.
  int Run();

  // What the system's notice that its settings changed does; the program
  // binds it (to reload the decimal separator). The backend calls
  // SettingsChanged on each notice.
  void SetOnSettingsChange(std::function<void()> handler) { FOnSettingsChange = std::move(handler); }
  void SettingsChanged();

 private:
  TForm* AddForm(TForm* form);

  std::unique_ptr<TApplicationPeer> FPeer;
  TForm* FMainForm = nullptr;
  std::function<void()> FOnSettingsChange;
};

}  // namespace Quorvane

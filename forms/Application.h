// TApplication: the application object. It opens the window system, owns
// the forms, makes the first one the main form and runs the event loop
// until the main form closes. Start-up, in order: Initialize, SetTitle,
// SetIcon, CreateForm, Run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/Form.h"
#include "platform/Component.h"

namespace Quorvane {

// Who the program is to the system and to its user.
struct TProgramIdentity {
  std::string_view Name;           // in its messages and to the window system: "quorvane"
  std::string_view ApplicationId;  // reverse-DNS: its desktop entry's, its icon's and its window class's name
  // What its user types to start it, asked only where a failure names it.
  std::string (*StartCommand)();
};

// One image of the program's icon: Size x Size pixels, the rows top to
// bottom, each 0xAARRGGBB with its colour premultiplied by its alpha.
struct TIconImage {
  int Size;
  const std::uint32_t* Pixels;
};

// The host of the forms it creates (Form.h).
class TApplication : public TComponent, public TFormHost {
 public:
  using TOpenWindowSystem = std::unique_ptr<TApplicationPeer> (*)(TApplication&, const TProgramIdentity&);

  TApplication();
  ~TApplication() override;

  // Opens the window system for the program with the backend's
  // OpenWindowSystem (Backend.h). With no display it says so in one line,
  // naming the program's start command, and ends the process. A process has
  // one initialised application.
  void Initialize(const TProgramIdentity& identity, TOpenWindowSystem openWindowSystem);

  // The name the desktop shows for the running program.
  void SetTitle(std::string title);
  // The program's icon, for its windows and the desktop: images of one
  // drawing at several sizes, whose pixels outlive the application.
  void SetIcon(std::span<const TIconImage> images);

  // Creates a form of class T owned by the application and builds it from
  // the layout built in for its class; the first becomes the main form. A
  // layout that cannot be built throws TLayoutError, and the form, built
  // as far as it got, stays the application's to destroy.
  template <typename T>
  T* CreateForm() {
    return static_cast<T*>(AdoptForm(new T(this)));
  }

  // Shows the main form and runs the event loop until the main form
  // closes, by its close box or by the program; the exit status. There is
  // a main form.
  int Run();

  // Tells the user, in one line that names the program, of a failure that
  // ends it before its window runs: on stderr, and where the system gives
  // the program no console, in a message box too.
  void ShowFailure(std::string_view message);

  // What the system's notice that its settings changed does; the program
  // binds it (to reload the decimal separator). The backend calls
  // SettingsChanged on each notice.
  void SetOnSettingsChange(std::function<void()> handler) { FOnSettingsChange = std::move(handler); }
  void SettingsChanged();

 private:
  // The window system opened by Initialize, which makes every form's window.
  TApplicationPeer& WindowSystem() override { return *FPeer; }
  // A form's window closed: the main form's ends the event loop.
  void FormClosed(const TForm& form) override;
  TForm* AdoptForm(TForm* form);

  std::unique_ptr<TApplicationPeer> FPeer;
  std::string FProgramName;
  TForm* FMainForm = nullptr;
  std::function<void()> FOnSettingsChange;
};

}  // namespace Quorvane

// The program: it takes no command line and reads no file or setting; it
// opens the main window and runs until the window is closed.
#include <cstdlib>

#include "forms/Application.h"
#include "forms/LayoutError.h"
#include "forms/WindowSystemError.h"
#include "window/StartUp.h"
#include "window/main.h"

int main() {
  using namespace Quorvane;
  TApplication application;
  try {
    StartUp(application);
    application.CreateForm<TFormMain>();
  } catch (const TLayoutError& error) {
    // The layout is built in: a broken one is the developers' mistake, told
    // in one line.
    application.ShowFailure(error.what());
    return EXIT_FAILURE;
  } catch (const TWindowSystemError& error) {
    application.ShowFailure(error.what());
    return EXIT_FAILURE;
  }
  return application.Run();
}

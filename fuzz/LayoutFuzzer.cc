// The stored layout reader on arbitrary text: the text either fails with a
// layout error or builds the main window, whose OnCreate then runs; nothing
// else may come of it, and it never crashes, hangs or leaks (the sanitizers
// watch the last two). Built on the headless backend, so it needs no
// display; the waits of a Test that a mutated layout makes OnCreate run
// return at once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "forms/LayoutError.h"
#include "forms/StoredLayout.h"
#include "platform/Sleep.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace {

class TNoWait final : public Quorvane::Platform::ISleeper {
 public:
  void Sleep(uint32_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static Quorvane::TApplication application;
  Quorvane::StartUp(application);
  static TNoWait noWait;
  Quorvane::Platform::TSeam<Quorvane::Platform::ISleeper>::Install(&noWait);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace Quorvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TFormMain form(nullptr);
  try {
    TFormBuilder::Build(form, ParseStoredLayout(text, "fuzzed layout"));
  } catch (const TLayoutError&) {
    // The one way a layout may fail.
  }
  return 0;
}

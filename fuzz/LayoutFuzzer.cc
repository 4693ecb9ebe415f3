// The stored layout reader on arbitrary text: the text either fails with a
// layout error or is read into a layout that, written back in the layout
// grammar, holds what the text held and reads back as it was, lines
// included (so the reader takes nothing the grammar cannot say, drops
// nothing and changes nothing); that layout then either fails with a layout
// error or builds the main window, whose OnCreate then runs. Nothing else
// may come of it, and it never crashes, hangs or leaks (the sanitizers watch
// the last two). Built on the headless backend, so it needs no display; the
// waits of a Test that a mutated layout makes OnCreate run return at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "forms/LayoutError.h"
#include "forms/StoredLayout.h"
#include "platform/Sleep.h"
#include "tests/support/StoredLayoutWriter.h"
#include "window/StartUp.h"
#include "window/main.h"

namespace {

class TNoWait final : public Quorvane::Platform::ISleeper {
 public:
  void Sleep(uint32_t) override {}
};

[[noreturn]] void Fail(const std::string& what, const std::string& written) {
  std::fprintf(stderr, "layout round trip: %s\n--- written:\n%s---\n", what.c_str(), written.c_str());
  std::abort();
}

// The lines of a layout's text that hold something, each without its
// comment and the blanks outside its strings: the same for the text read
// and the text written back, whatever the blanks and comments of the first.
std::vector<std::string> SignificantLines(std::string_view text) {
  std::vector<std::string> lines(1);
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      if (!lines.back().empty()) lines.emplace_back();
      inString = false;
    } else if (inString) {
      lines.back() += c;
      if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') lines.back() += text[++i];
      inString = c != '"';
    } else if (c == '#') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      lines.back() += c;
      inString = c == '"';
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// The layout read from text, written back: it holds what the text holds,
// and read again it is the layout.
void CheckRoundTrip(std::string_view text, const Quorvane::TStoredLayout& layout) {
  using namespace Quorvane;
  std::string written;
  try {
    written = Testing::WriteStoredLayout(layout);
  } catch (const std::invalid_argument& error) {
    Fail(std::string("the reader accepted what the grammar cannot say: ") + error.what(), "");
  }
  const std::vector<std::string> read = SignificantLines(text);
  const std::vector<std::string> back = SignificantLines(written);
  const auto [readLine, backLine] = std::mismatch(read.begin(), read.end(), back.begin(), back.end());
  if (readLine != read.end() || backLine != back.end())
    Fail("the text read held " + (readLine != read.end() ? *readLine : "no more") + ", written back it is " +
             (backLine != back.end() ? *backLine : "gone"),
         written);
  try {
    if (!Testing::SameStoredLayout(ParseStoredLayout(written, "written layout"), layout))
      Fail("read again, the layout differs", written);
  } catch (const TLayoutError& error) {
    Fail(std::string("read again, the layout fails: ") + error.what(), written);
  }
}

// The application of the fuzzing process, opened once.
Quorvane::TApplication& Application() {
  static Quorvane::TApplication application;
  return application;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Quorvane::StartUp(Application());
  static TNoWait noWait;
  Quorvane::Platform::TSeam<Quorvane::Platform::ISleeper>::Install(&noWait);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace Quorvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TStoredLayout layout;
  try {
    layout = ParseStoredLayout(text, "fuzzed layout");
  } catch (const TLayoutError&) {
    return 0;  // the one way a text may fail
  }
  CheckRoundTrip(text, layout);
  TFormMain form(nullptr);
  try {
    TFormBuilder::Build(form, Application(), layout);
  } catch (const TLayoutError&) {
    // The one way a layout may fail.
  }
  return 0;
}

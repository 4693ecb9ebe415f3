#include "bench/window/OffscreenSession.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Quorvane::Bench {

// The benchmarks need no display, and measure no compositor.
TOffscreenSession::TOffscreenSession() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  // mkdtemp makes it 0700, as Qt asks; without it, Qt warns, and that is all.
  std::string folder = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return;
  FRuntimeFolder = folder;
  setenv("XDG_RUNTIME_DIR", FRuntimeFolder.c_str(), 1);
}

TOffscreenSession::~TOffscreenSession() {
  if (FRuntimeFolder.empty()) return;
  unsetenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  std::filesystem::remove_all(FRuntimeFolder, ignored);
}

}  // namespace Quorvane::Bench

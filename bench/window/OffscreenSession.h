// Qt's offscreen platform for this process and the programs it starts, with
// a runtime folder of its own where the environment names none: Qt would
// make /tmp/runtime-<user> and leave it behind. The folder goes with the
// session.
#pragma once

#include <string>

namespace Quorvane::Bench {

class TOffscreenSession {
 public:
  TOffscreenSession();
  ~TOffscreenSession();
  TOffscreenSession(const TOffscreenSession&) = delete;
  TOffscreenSession& operator=(const TOffscreenSession&) = delete;

 private:
  std::string FRuntimeFolder;  // empty where the environment named one
};

}  // namespace Quorvane::Bench

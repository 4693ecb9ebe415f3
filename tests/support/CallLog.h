// One record, in order, of the calls that several doubles took, so that a
// test can check how calls to different seams interleave: a timer
// resolution asked for around ten sleeps, say. Each double that writes here
// says in its header how it spells its calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Testing {

class TCallLog {
 public:
  void Record(std::string call) { FCalls.push_back(std::move(call)); }
  const std::vector<std::string>& Calls() const { return FCalls; }

 private:
  std::vector<std::string> FCalls;
};

}  // namespace Quorvane::Testing

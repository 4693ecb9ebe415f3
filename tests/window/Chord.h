// A key as the window drivers take it by name, with the modifiers held with
// it: "L", "Return", "Enter" (the keypad's), "Space", "Alt", "Home", "End";
// "Alt+L", "Shift+P", "Ctrl+Return", "Ctrl+Shift+End".
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Quorvane::Testing {

struct TChord {
  bool Ctrl = false, Shift = false, Alt = false;
  std::string_view Key;  // the name of the key itself
};

inline TChord ParseChord(std::string_view chord) {
  TChord parsed;
  for (bool found = true; found;) {
    found = false;
    for (const auto& [name, held] :
         {std::pair{std::string_view("Ctrl+"), &TChord::Ctrl}, std::pair{std::string_view("Shift+"), &TChord::Shift},
          std::pair{std::string_view("Alt+"), &TChord::Alt}}) {
      if (chord.size() > name.size() && chord.substr(0, name.size()) == name) {
        parsed.*held = true;
        chord.remove_prefix(name.size());
        found = true;
      }
    }
  }
  parsed.Key = chord;
  return parsed;
}

}  // namespace Quorvane::Testing

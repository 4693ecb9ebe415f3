// Input as a person gives it, through SendInput: it reaches the window under
// the pointer or the active window, of this process or another, as real
// clicks and keys do.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace Quorvane::Testing {

// Presses and lets go of the left button at that place on the screen.
inline void SendClickAt(POINT place) {
  ::SetCursorPos(place.x, place.y);
  INPUT click[2]{};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(2, click, sizeof(INPUT));
}

// Presses the keys in order, then lets them go in reverse: {VK_MENU, 'X'} for Alt+X.
inline void SendKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto key = keys.end(); key != keys.begin();) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *--key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace Quorvane::Testing

// Input as a person gives it, through SendInput: it reaches the window under
// the pointer or the active window, of this process or another, as real
// clicks and keys do.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace Quorvane::Testing {

// Moves the pointer to that place on the screen, then presses and lets go of
// the left button there. The move goes in the same input as the press, as a
// mouse's does: a pointer only warped before it may not have reached the
// place when the press is taken.
inline void SendClickAt(POINT place) {
  ::SetCursorPos(place.x, place.y);
  // Absolute places run from 0 to 65535 over the screen, rounded up so
  // that the system's rounding down gives the pixel back.
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT click[3]{};
  click[0].type = click[1].type = click[2].type = INPUT_MOUSE;
  click[0].mi.dx = static_cast<LONG>((place.x * 65536LL + width - 1) / width);
  click[0].mi.dy = static_cast<LONG>((place.y * 65536LL + height - 1) / height);
  click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(3, click, sizeof(INPUT));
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

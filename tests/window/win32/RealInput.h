// Input as a person gives it, through SendInput: it reaches the window under
// the pointer or the active window, of this process or another, as real
// clicks and keys do.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace Quorvane::Testing {

// The pointer moved to that place on the screen, then the mouse's buttons
// changed there (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP). The move goes in
// the same input as the buttons, as a mouse's does: a pointer only warped
// before it may not have reached the place when the press is taken.
inline std::vector<INPUT> MouseInputs(POINT place, std::initializer_list<DWORD> buttons) {
  ::SetCursorPos(place.x, place.y);
  // Absolute places run from 0 to 65535 over the screen, rounded up so
  // that the system's rounding down gives the pixel back.
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs(1 + buttons.size());
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dx = static_cast<LONG>((place.x * 65536LL + width - 1) / width);
  inputs[0].mi.dy = static_cast<LONG>((place.y * 65536LL + height - 1) / height);
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  std::size_t next = 1;
  for (const DWORD button : buttons) inputs[next++].mi.dwFlags = button;
  return inputs;
}

inline void SendInputs(std::vector<INPUT> inputs) {
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Moves the pointer to that place on the screen, then presses and lets go of
// the left button there.
inline void SendClickAt(POINT place) { SendInputs(MouseInputs(place, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})); }

// One key going down, or let go; an extended key is one of the keypad's
// (Enter) or of the block beside it.
inline INPUT KeyInput(WORD key, bool up, bool extended = false) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// The keys pressed in order, then let go in reverse: {VK_MENU, 'X'} for Alt+X.
inline std::vector<INPUT> KeyInputs(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) inputs.push_back(KeyInput(key, false));
  for (auto key = keys.end(); key != keys.begin();) inputs.push_back(KeyInput(*--key, true));
  return inputs;
}

inline void SendKeys(std::initializer_list<WORD> keys) { SendInputs(KeyInputs(keys)); }

}  // namespace Quorvane::Testing

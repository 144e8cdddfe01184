// Which key does what in the viewer, from one table (view_keys.cpp):
//
//   Up / Down            step the selected variable
//   Page Up / Page Down  select the previous / next variable
//   Space or P, Pause    pause and resume the frames
//   S or F2              save the current frame as PNG in the working folder
//   R or F5              reload the module from disk now (the model is kept)
//   Enter                apply the number typed into a variable's box
//   Ctrl+A               select the whole text of the box, to type over it
//   Escape               leave the box, which shows the variable's value
//                        again; the letter keys act again
//
// While a variable's box has the focus, the letter keys and Space go to the
// box (Ctrl+C, Ctrl+V and Ctrl+X too: the box's own); Enter, Ctrl+A and
// Escape act only then.
//
// Keys are the system's virtual-key codes (a letter key's code is its
// capital letter); the window checks the names below against its own.
#pragma once
#include <cstdint>
#include <optional>

namespace view_key {
inline constexpr uint32_t kEnter = 0x0D, kPause = 0x13, kEscape = 0x1B, kSpace = 0x20, kPageUp = 0x21,
                          kPageDown = 0x22, kUp = 0x26, kDown = 0x28, kF2 = 0x71, kF5 = 0x74;
}  // namespace view_key

enum class ViewAction {
  step_up,
  step_down,
  select_previous,
  select_next,
  pause,
  save_frame,
  reload,
  apply_box,
  select_box_text,
  leave_box
};

// The viewer's action for a key pressed, `typing` while a variable's box has
// the focus, with Ctrl held or not; none when the key is left to the
// control that has the focus.
std::optional<ViewAction> key_action(uint32_t key, bool typing, bool control = false);

#include "view/view_keys.h"

namespace {

// When a key acts: letters are the box's while it is typed in.
enum class KeyWhen { always, typing, not_typing };

struct KeyBinding {
  uint32_t key;
  KeyWhen when;
  ViewAction action;
  bool control = false;  // with Ctrl held only; else with Ctrl or without
};

using namespace view_key;

const KeyBinding bindings[] = {
    {.key = kUp, .when = KeyWhen::always, .action = ViewAction::step_up},
    {.key = kDown, .when = KeyWhen::always, .action = ViewAction::step_down},
    {.key = kPageUp, .when = KeyWhen::always, .action = ViewAction::select_previous},
    {.key = kPageDown, .when = KeyWhen::always, .action = ViewAction::select_next},
    {.key = kPause, .when = KeyWhen::always, .action = ViewAction::pause},
    {.key = kSpace, .when = KeyWhen::not_typing, .action = ViewAction::pause},
    {.key = 'P', .when = KeyWhen::not_typing, .action = ViewAction::pause},
    {.key = kF2, .when = KeyWhen::always, .action = ViewAction::save_frame},
    {.key = 'S', .when = KeyWhen::not_typing, .action = ViewAction::save_frame},
    {.key = kF5, .when = KeyWhen::always, .action = ViewAction::reload},
    {.key = 'R', .when = KeyWhen::not_typing, .action = ViewAction::reload},
    {.key = kEnter, .when = KeyWhen::typing, .action = ViewAction::apply_box},
    {.key = 'A', .when = KeyWhen::typing, .action = ViewAction::select_box_text, .control = true},
    {.key = kEscape, .when = KeyWhen::typing, .action = ViewAction::leave_box},
};

}  // namespace

std::optional<ViewAction> key_action(uint32_t key, bool typing, bool control) {
  for (const KeyBinding& b : bindings)
    if (b.key == key && (b.when == KeyWhen::always || (b.when == KeyWhen::typing) == typing) && (!b.control || control))
      return b.action;
  return std::nullopt;
}

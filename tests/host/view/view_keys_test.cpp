#include "view/view_keys.h"

#include <gtest/gtest.h>

namespace {

using namespace view_key;

TEST(ViewKeys, LettersActOnlyOutsideABoxEnterAndEscapeOnlyInOne) {
  const std::optional<ViewAction> none;
  struct Case {
    uint32_t key;
    std::optional<ViewAction> outside_box, typing;
  } cases[] = {
      {kUp, ViewAction::step_up, ViewAction::step_up},
      {kDown, ViewAction::step_down, ViewAction::step_down},
      {kPageUp, ViewAction::select_previous, ViewAction::select_previous},
      {kPageDown, ViewAction::select_next, ViewAction::select_next},
      {kPause, ViewAction::pause, ViewAction::pause},
      {kSpace, ViewAction::pause, none},
      {'P', ViewAction::pause, none},
      {kF2, ViewAction::save_frame, ViewAction::save_frame},
      {'S', ViewAction::save_frame, none},
      {kF5, ViewAction::reload, ViewAction::reload},
      {'R', ViewAction::reload, none},
      {kEnter, none, ViewAction::apply_box},
      {kEscape, none, ViewAction::leave_box},
      {'Q', none, none},
      {'p', none, none},  // 0x70 is F1's code, not a letter's
      {'0', none, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_action(c.key, false), c.outside_box) << "key 0x" << std::hex << c.key << " outside a box";
    EXPECT_EQ(key_action(c.key, true), c.typing) << "key 0x" << std::hex << c.key << " while typing";
  }
}

// Ctrl+A selects a box's text to type over; the box keeps Ctrl's other
// letters (copy, paste, cut), and a key bound without Ctrl acts with it too.
TEST(ViewKeys, CtrlASelectsTheBoxTextWhileTyping) {
  const std::optional<ViewAction> none;
  struct Case {
    uint32_t key;
    bool typing, control;
    std::optional<ViewAction> expected;
  } cases[] = {
      {'A', true, true, ViewAction::select_box_text},
      {'A', true, false, none},
      {'A', false, true, none},
      {'C', true, true, none},
      {'V', true, true, none},
      {kEnter, true, true, ViewAction::apply_box},
      {'S', false, true, ViewAction::save_frame},
  };
  for (const Case& c : cases)
    EXPECT_EQ(key_action(c.key, c.typing, c.control), c.expected)
        << "key 0x" << std::hex << c.key << (c.typing ? " while typing" : " outside a box")
        << (c.control ? " with Ctrl" : "");
}

}  // namespace

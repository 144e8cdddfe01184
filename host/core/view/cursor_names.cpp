#include "view/cursor_names.h"

namespace {

struct NumberedCursor {
  int32_t number;  // the gauge's cursor number
  CursorShape shape;
};

// The numbers mean nothing to the host; the shapes tell the areas apart and
// hint at what a click does.
const NumberedCursor cursors[] = {
    {.number = -1, .shape = CursorShape::arrow},  // none set
    {.number = 0, .shape = CursorShape::arrow},
    {.number = 1, .shape = CursorShape::up_arrow},       // increase
    {.number = 2, .shape = CursorShape::up_down_arrow},  // decrease
    {.number = 3, .shape = CursorShape::left_right_arrow},
    {.number = 4, .shape = CursorShape::four_way_arrow},
    {.number = 5, .shape = CursorShape::hand},  // press
    {.number = 6, .shape = CursorShape::cross},
};

// In CursorShape's order.
const char* const shape_names[] = {"arrow", "up arrow", "up-down arrow", "left-right arrow",
                                   "four-way arrow", "hand", "cross", "question mark"};

}  // namespace

CursorShape cursor_shape(int32_t cursor_number) {
  for (const NumberedCursor& c : cursors)
    if (c.number == cursor_number) return c.shape;
  return CursorShape::question_mark;
}

const char* cursor_shape_name(CursorShape shape) { return shape_names[int(shape)]; }

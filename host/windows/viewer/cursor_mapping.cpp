#include "cursor_mapping.h"

namespace {

struct NumberedCursor {
  int32_t number;  // the gauge's cursor number
  CursorShape shape;
};

// The numbers mean nothing to the host; the shapes tell the areas apart and
// hint at what a click does.
const NumberedCursor cursors[] = {
    {.number = -1, .shape = {.system_cursor = IDC_ARROW, .name = "arrow"}},  // none set
    {.number = 0, .shape = {.system_cursor = IDC_ARROW, .name = "arrow"}},
    {.number = 1, .shape = {.system_cursor = IDC_UPARROW, .name = "up arrow"}},      // increase
    {.number = 2, .shape = {.system_cursor = IDC_SIZENS, .name = "up-down arrow"}},  // decrease
    {.number = 3, .shape = {.system_cursor = IDC_SIZEWE, .name = "left-right arrow"}},
    {.number = 4, .shape = {.system_cursor = IDC_SIZEALL, .name = "four-way arrow"}},
    {.number = 5, .shape = {.system_cursor = IDC_HAND, .name = "hand"}},  // press
    {.number = 6, .shape = {.system_cursor = IDC_CROSS, .name = "cross"}},
};

// A number with no shape of its own.
const CursorShape unknown_cursor = {.system_cursor = IDC_HELP, .name = "question mark"};

}  // namespace

CursorShape cursor_shape(int32_t cursor_number) {
  for (const NumberedCursor& c : cursors)
    if (c.number == cursor_number) return c.shape;
  return unknown_cursor;
}

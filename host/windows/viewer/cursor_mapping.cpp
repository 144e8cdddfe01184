#include "cursor_mapping.h"

#include <iterator>

static const CursorShape shapes[] = {
    {IDC_ARROW, "arrow"},    {IDC_UPARROW, "up arrow"}, {IDC_SIZENS, "up-down arrow"},
    {IDC_SIZEWE, "left-right arrow"}, {IDC_SIZEALL, "four-way arrow"}, {IDC_HAND, "hand"},
    {IDC_CROSS, "cross"},
};

CursorShape cursor_shape(int32_t cursor_number) {
  if (cursor_number == -1) return shapes[0];
  if (cursor_number >= 0 && cursor_number < int32_t(std::size(shapes))) return shapes[cursor_number];
  return {IDC_HELP, "question mark"};
}

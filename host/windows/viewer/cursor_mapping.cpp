/*
 * Looks up a system cursor by the shape's number, so a new shape needs its own table entry.
 */
#include "cursor_mapping.h"

LPCSTR system_cursor(CursorShape shape) {
  // In CursorShape's order.
  static const LPCSTR cursors[] = {IDC_ARROW,   IDC_UPARROW, IDC_SIZENS, IDC_SIZEWE,
                                   IDC_SIZEALL, IDC_HAND,    IDC_CROSS,  IDC_HELP};
  return cursors[int(shape)];
}

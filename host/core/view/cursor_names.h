// How the viewer shows a mouse area's cursor number: one shape per number,
// from the table in cursor_names.cpp; any number the table lacks shows as
// the question mark. The window maps each shape to a system cursor.
#pragma once
#include <cstdint>

enum class CursorShape { arrow, up_arrow, up_down_arrow, left_right_arrow, four_way_arrow, hand, cross, question_mark };

CursorShape cursor_shape(int32_t cursor_number);
// The shape's name, for the status line.
const char* cursor_shape_name(CursorShape shape);

// How the viewer shows a mouse area's cursor number: one system cursor per
// number, from the table in cursor_mapping.cpp; any number the table lacks
// shows as IDC_HELP.
#pragma once
#include <windows.h>

#include <cstdint>

struct CursorShape {
  LPCSTR system_cursor;  // an IDC_ value for LoadCursor(nullptr, ...)
  const char* name;      // for the status line
};

CursorShape cursor_shape(int32_t cursor_number);

// How the viewer shows a mouse area's cursor number: one system cursor per
// number. The numbers are the gauge's own and mean nothing to the host, so
// the shapes are chosen to tell the areas apart and to hint at what a click
// does:
//
//   -1  none set        IDC_ARROW
//    0                  IDC_ARROW
//    1  increase        IDC_UPARROW   (the course knob's right half)
//    2  decrease        IDC_SIZENS    (the course knob's left half)
//    3                  IDC_SIZEWE
//    4                  IDC_SIZEALL
//    5  press           IDC_HAND      (the start panel's labels)
//    6                  IDC_CROSS
//   any other number    IDC_HELP      (a number with no shape of its own)
#pragma once
#include <windows.h>

#include <cstdint>

struct CursorShape {
  LPCSTR system_cursor;  // an IDC_ value for LoadCursor(nullptr, ...)
  const char* name;      // for the status line
};

CursorShape cursor_shape(int32_t cursor_number);

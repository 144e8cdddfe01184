// Where the viewer's window places its parts, in client pixels: the face at
// its scale in the top left corner, the event log under it, the variable
// column to the right, a row per variable, and the status line along the
// bottom, all a margin apart.
#pragma once
#include <cstddef>

struct ViewBox {
  int x, y, width, height;
};

struct ViewLayout {
  ViewBox face, log, column, status;
  int client_width, client_height;
};

inline constexpr int kVariableRowHeight = 58;

// `face_width` x `face_height`: the face's pixels before scaling.
ViewLayout view_layout(int face_width, int face_height, int scale, size_t variable_count);

// The scale the window shows the face at on a display whose room for the
// window's client area is `room_width` x `room_height`: `scale`, or the
// largest below it whose layout fits; 1 when none does, and the window
// then scrolls.
int fitting_scale(int face_width, int face_height, int scale, size_t variable_count, int room_width, int room_height);

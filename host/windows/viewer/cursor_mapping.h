// The system cursor the viewer shows for each cursor shape
// (view/cursor_names.h).
#pragma once
#include <windows.h>

#include "view/cursor_names.h"

// An IDC_ value for LoadCursor(nullptr, ...).
LPCSTR system_cursor(CursorShape shape);

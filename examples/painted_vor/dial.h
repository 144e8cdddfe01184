// The deviation dial: the needle hangs from (100, 30) and swings over five
// dots on an arc 110 pixels below its pivot, 12.5 degrees apart, a dot for
// every 63.5 of deviation. The records make the needle's scale table from
// it and the art draws the dots at its points.
#pragma once
#include "dial_geometry.h"

inline constexpr Dial kDeviationDial = {.pivot = {100, 30}, .radius = 110.0};

inline constexpr DialMark kDeviationMarks[] = {
    {.value = -127.0, .degrees = 205.0},  // full left
    {.value = -63.5, .degrees = 192.5},
    {.value = 0.0, .degrees = 180.0},  // straight down: on course
    {.value = 63.5, .degrees = 167.5},
    {.value = 127.0, .degrees = 155.0},  // full right
};

// The size of a gauge's face in pixels: its face bitmap's, which sets the
// gauge's size. A gauge states it once, in its bitmaps.h; the art draws the
// face at that size (or takes a painted face of that size only), and the
// records' mouse list is checked against it while compiling
// (record_lists.h). Plain numbers, so the art generator, a program of the
// build machine, reads it too.
#pragma once
#include <cstdint>

struct FaceSize {
  int32_t width;
  int32_t height;
};

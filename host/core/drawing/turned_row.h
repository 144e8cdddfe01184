// One row of a turned bitmap, sampled: `count` pixels, the first taking
// the bitmap pixel under the 16.16 fixed-point bitmap point (qx, qy), each
// next one (dqx, dqy) further on, i.e. pixel k takes the pixel at column
// (qx + k * dqx) >> 16 and row (qy + k * dqy) >> 16 of the bitmap whose
// rows start `stride` pixels apart at `from`. Every point of the run must
// lie inside the bitmap. The points are stepped exactly in integers,
// so every walk picks the same pixels; the wider walks only take several
// at a time, where the processor has the instructions.
#pragma once
#include <cstdint>

#include "drawing/row_walk.h"

// The row written over `to[0, count)`.
void sample_turned_row(RowWalk walk, uint32_t* to, const uint32_t* from, int32_t stride, int32_t count, int32_t qx,
                       int32_t qy, int32_t dqx, int32_t dqy);
// The same, leaving `to` as it is where the pixel taken is pure black.
void sample_turned_row_drawn(RowWalk walk, uint32_t* to, const uint32_t* from, int32_t stride, int32_t count,
                             int32_t qx, int32_t qy, int32_t dqx, int32_t dqy);

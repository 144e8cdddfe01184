// Rows of pixels put over others, pure black (kUndrawn, canvas.h) left
// undrawn: what draws a bitmap onto the canvas and a gauge's picture onto
// its panel. Each walks its row as `by` says (row_walk.h); every walk gives
// the same pixels.
#pragma once
#include <cstddef>
#include <cstdint>

#include "drawing/row_walk.h"

// One row of `count` pixels over `to`, left as it is where `from` is pure
// black.
void copy_drawn(uint32_t* to, const uint32_t* from, size_t count, RowWalk by = widest_row_walk());
// The same over what `beneath` holds: each pixel of `to` takes `from`'s
// where it is drawn, else `beneath`'s, a row of `count` pixels when
// `beneath_step` is 1, one colour when it is 0.
void copy_drawn_over(uint32_t* to, const uint32_t* from, const uint32_t* beneath, size_t beneath_step,
                     size_t count, RowWalk by = widest_row_walk());
// As copy_drawn, each of the `count` pixels of `from` over two of `to`: a
// row drawn at scale 2.
void copy_drawn_doubled(uint32_t* to, const uint32_t* from, size_t count, RowWalk by = widest_row_walk());

// How many pixels a row's loop takes at once, by what the processor has:
// every walk gives the same pixels, the wider ones only take several at a
// time. The turned rows (turned_row.h) and the rows copied over others
// (drawn_rows.h) both walk so.
#pragma once
#include <vector>

enum class RowWalk {
  one_by_one,
  four_at_once,   // SSE2
  eight_at_once,  // AVX2 (a turned row with its gathering loads)
};

// The walks this processor runs, narrowest first: what tests hold to the
// same pixels.
const std::vector<RowWalk>& row_walks();
// The widest of them: what drawing uses.
RowWalk widest_row_walk();

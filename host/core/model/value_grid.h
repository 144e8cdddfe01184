// A variable's grid: the values LOW + k x STEP, k whole, within LOW..HIGH,
// as a catalogue states them in decimals (0.01, 0.25, 5, 0.3). Stepping,
// the viewer's keys and its slider all land on the grid's decimals: a value
// is worked out from its whole index k afresh, never by adding steps up, and
// then taken to the double nearest the decimal it stands for, so that 28.10
// + 183 x 0.01 is 29.93 and not 29.930000000000003, however many steps came
// before.
#pragma once

struct ValueGrid {
  double low, high, step;  // step > 0
};

// The index of the grid point at or below `value`, a point that `value`
// misses only by a rounding error counted as reached: (29.92 - 28.10) / 0.01
// is 181.99999999999997, which is point 182.
double grid_index_below(const ValueGrid& grid, double value);
// The index of the grid point nearest `value`.
double grid_index_nearest(const ValueGrid& grid, double value);
// Point `index` of the grid, as the decimal it stands for; not held to the
// range.
double grid_point(const ValueGrid& grid, double index);
// The index of the last point within the range: HIGH's, or the point below
// a HIGH off the grid.
double grid_last_index(const ValueGrid& grid);

// `value` taken down to the grid, then moved by `by` (a step event's
// number, any sign): held at LOW and HIGH, or with `wrap` turned as a dial
// whose one turn is the grid's points, so that one step past the last point
// is LOW and one below LOW the last point.
double grid_stepped(const ValueGrid& grid, double value, double by, bool wrap);

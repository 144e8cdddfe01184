#include "model/value_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A fraction of a step this small is a rounding error of the division, not
// a place between two points: decimals typed in a catalogue or a scenario
// carry errors of about 1e-16 of their size.
constexpr double kReached = 1e-7;

// Decimal places beyond these no longer name a double apart from its
// neighbours, so a number that needs more is no short decimal.
constexpr int kMostDecimals = 15;

// The fewest decimal places that write `x` exactly as it reads back, or -1
// when no short decimal does (a step of 1/3).
int decimals_of(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e15) return -1;
  char text[64];
  for (int places = 0; places <= kMostDecimals; ++places) {
    std::snprintf(text, sizeof text, "%.*f", places, x);
    if (std::strtod(text, nullptr) == x) return places;
  }
  return -1;
}

// `x` as the double nearest itself to itself written with `places` decimals.
double to_decimals(double x, int places) {
  if (places < 0 || !std::isfinite(x) || std::fabs(x) >= 1e15) return x;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, x);
  double decimal = std::strtod(text, nullptr);
  return decimal == 0 ? 0.0 : decimal;  // no -0 from a value a hair below 0
}

// The places of the grid's decimals: as many as its LOW or STEP needs.
int grid_decimals(const ValueGrid& grid) {
  int low = decimals_of(grid.low), step = decimals_of(grid.step);
  return low < 0 || step < 0 ? -1 : std::max(low, step);
}

// `n`, a whole number where it lies within a rounding error of one.
double snapped_index(double n) {
  double whole = std::round(n);
  return std::fabs(n - whole) <= kReached * std::max(1.0, std::fabs(whole)) ? whole : n;
}

}  // namespace

double grid_index_below(const ValueGrid& grid, double value) {
  return std::floor(snapped_index((value - grid.low) / grid.step));
}

double grid_index_nearest(const ValueGrid& grid, double value) {
  return std::round((value - grid.low) / grid.step);
}

double grid_point(const ValueGrid& grid, double index) {
  return to_decimals(grid.low + index * grid.step, grid_decimals(grid));
}

double grid_last_index(const ValueGrid& grid) { return std::max(0.0, grid_index_below(grid, grid.high)); }

double grid_stepped(const ValueGrid& grid, double value, double by, bool wrap) {
  double from = grid_index_below(grid, value);
  double steps = snapped_index(by / grid.step);
  double turn = grid_last_index(grid) + 1;  // the points of one turn of the dial
  double next;
  if (steps == std::floor(steps)) {
    // By whole steps: index arithmetic, the point worked out afresh.
    double index = from + steps;
    if (wrap) index -= std::floor(index / turn) * turn;
    next = grid_point(grid, index);
  } else {
    // By a part of a step: off the grid, to the decimals of both.
    int by_places = decimals_of(by), places = grid_decimals(grid);
    places = by_places < 0 || places < 0 ? -1 : std::max(places, by_places);
    double along = (from + steps) * grid.step;
    if (wrap) along -= std::floor(along / (turn * grid.step)) * turn * grid.step;
    next = to_decimals(grid.low + along, places);
  }
  return std::clamp(next, grid.low, grid.high);
}

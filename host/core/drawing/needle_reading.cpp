#include "drawing/needle_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/needle_direction.h"

namespace {

// Slack for the arithmetic of directions, far below a pixel at any radius.
constexpr double kSlack = 1e-6;

// The turn from a to b along the shorter arc, in (-180, 180].
double shorter_arc(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

}  // namespace

double dial_degrees(double turn) {
  double d = std::fmod(turn + 90.0, 360.0);
  return d < 0 ? d + 360.0 : d;
}

double degrees_apart(double a, double b) { return std::fabs(shorter_arc(a, b)); }

bool points_at(FacePoint pivot, const ScalePoint* table, uint32_t count, double turn, double value,
               double tolerance) {
  const double low = value - tolerance, high = value + tolerance;
  if (!table || count == 0) {
    // Turned by the value itself: some value of the range turns it so.
    if (high - low >= 360.0) return true;
    double first = low + std::fmod(std::fmod(turn - low, 360.0) + 360.0, 360.0);
    return first <= high + kSlack || degrees_apart(low, turn) <= kSlack;
  }
  // Cut the range at the table's values: between two cuts the direction
  // moves one way along an arc of at most 180 degrees (one entry to the
  // next), or holds (beyond the ends).
  std::vector<double> cuts{low, high};
  for (uint32_t i = 0; i < count; ++i)
    if (table[i].value > low && table[i].value < high) cuts.push_back(table[i].value);
  std::sort(cuts.begin(), cuts.end());
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    double from = needle_turn_degrees(pivot, table, count, cuts[i]);
    double sweep = shorter_arc(from, needle_turn_degrees(pivot, table, count, cuts[i + 1]));
    double got = shorter_arc(from, turn);
    if (std::fabs(got) <= kSlack) return true;
    if ((got > 0) == (sweep > 0) && std::fabs(got) <= std::fabs(sweep) + kSlack) return true;
  }
  return degrees_apart(needle_turn_degrees(pivot, table, count, high), turn) <= kSlack;
}

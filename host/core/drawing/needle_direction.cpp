/*
 * Converts a value to an angle by finding the first neighbouring pair of table entries that
 * encloses it and blending the directions from the pivot to their face points.
 */
#include "drawing/needle_direction.h"

#include <cmath>
#include <numbers>

static double direction_to(FacePoint pivot, const ScalePoint& point) {
  return std::atan2(double(point.y) - pivot.y, double(point.x) - pivot.x) * 180.0 / std::numbers::pi;
}

// The turn from a to b along the shorter arc, in (-180, 180].
static double shorter_arc(double a, double b) {
  // fmod leaves d strictly between -360 and 360, so one correction is enough: from 170 to -170
  // gives -340, then 20.
  double d = std::fmod(b - a, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

double needle_turn_degrees(FacePoint pivot, const ScalePoint* table, uint32_t count, double value) {
  if (!table || count == 0) return std::isfinite(value) ? value : 0.0;
  if (count == 1 || std::isnan(value)) return direction_to(pivot, table[0]);
  for (uint32_t i = 0; i + 1 < count; ++i) {
    double a = table[i].value, b = table[i + 1].value;
    // Testing equality first also keeps a pair with equal values away from the division below.
    if (value == a) return direction_to(pivot, table[i]);
    if ((value > a && value <= b) || (value < a && value >= b)) {
      double t = (value - a) / (b - a);
      double from = direction_to(pivot, table[i]);
      // The result is not wrapped: 170 plus an arc of 20 gives 190.
      return from + t * shorter_arc(from, direction_to(pivot, table[i + 1]));
    }
  }
  // Beyond the ends: held at the entry with the nearest value.
  uint32_t nearest = 0;
  for (uint32_t i = 1; i < count; ++i)
    if (std::fabs(table[i].value - value) < std::fabs(table[nearest].value - value)) nearest = i;
  return direction_to(pivot, table[nearest]);
}

// Where a needle points, read in the gauge's own terms for a scenario's
// expect-needle and expect-needle-angle: by the value on its scale, or by
// the angle on its dial, clockwise from straight up as a dial is read (90
// right, 180 down). A needle with a scale table is drawn pointing right,
// so its dial angle is its turn plus 90 degrees; one without is turned by
// the value it shows, from its bitmap as drawn.
#pragma once
#include <cstdint>

#include "element_records.h"

// The dial angle of a turn (needle_direction.h), in [0, 360).
double dial_degrees(double turn);

// The shorter way from angle a to angle b, in degrees: 0 to 180.
double degrees_apart(double a, double b);

// Whether a needle turned `turn` degrees points at `value` on its scale,
// within `tolerance` of the scale's units either side: its direction lies
// on the arc the needle sweeps from value - tolerance to value + tolerance
// (within a millionth of a degree, the host's own rounding).
bool points_at(FacePoint pivot, const ScalePoint* table, uint32_t count, double turn, double value,
               double tolerance);

// Drawing pieces that the instruments share: discs, lit metal rings, screw
// heads. Each adds the colours it draws with to the draft's palette design.
#pragma once

#include <utility>
#include <vector>

#include "draft.h"

namespace art {

using Point = std::pair<double, double>;

// A stop of a Cairo gradient at `offset` (0 to 1) in an 8-bit colour.
void add_colour_stop(cairo_pattern_t* pattern, double offset, Rgb colour);

void disc(Draft& draft, double cx, double cy, double radius, Rgb colour);
void polygon(Draft& draft, const std::vector<Point>& corners, Rgb colour);

// A ring of metal lit from the upper left: light on that side, dark on the
// opposite one.
void lit_ring(Draft& draft, double cx, double cy, double outer, double inner, Rgb light,
              Rgb dark);

// A round slotted screw head with a shadowed rim; slot_angle in degrees.
void screw_head(Draft& draft, double cx, double cy, double radius, double slot_angle);

}  // namespace art

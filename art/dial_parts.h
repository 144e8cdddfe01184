// Pieces of a dial drawn from the gauge's dial.h (frame/dial_geometry.h):
// a coloured band between two values of its scale (a green arc, a caution
// band) and figures at its marks. A value lies on the dial at the angle
// interpolated linearly between its neighbouring marks, as the host turns
// the needle between the points of its scale table, and at the end mark's
// angle beyond the ends. Face pixels: the bitmap is the face, origin at its
// top left; a pixel (x, y) has its centre at (x + 0.5, y + 0.5), where the
// dial's pivot pixel has its centre too.
#pragma once

#include <span>
#include <string>

#include "dial_geometry.h"
#include "draft.h"

namespace art {

// The dial angle of a value, degrees clockwise from straight up. The marks
// in the order of their values, rising or falling.
double dial_degrees_of(std::span<const DialMark> marks, double value);

// A band round the pivot from inner to outer radius (pixels), swept on the
// dial from one value to the other (either order).
void dial_arc(Draft& draft, const Dial& dial, std::span<const DialMark> marks, double from_value,
              double to_value, double inner_radius, double outer_radius, Rgb colour);

// Each mark's value as a figure, upright, its ink centred `radius` pixels
// from the pivot at the mark's angle, capitals cap_height pixels tall. The
// text is the value divided by `per_figure` (10 for "4" at 40), written
// as the shortest decimal.
void dial_figures(Draft& draft, const Dial& dial, std::span<const DialMark> marks, double radius,
                  double cap_height, Rgb colour, double per_figure = 1.0);

// "4", "12.5", "-3": the shortest decimal of a figure.
std::string figure_text(double value);

}  // namespace art

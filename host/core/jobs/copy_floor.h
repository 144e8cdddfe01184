// The floor that `gaugehost bench` measures a frame against: every drawn
// element's pixels copied once onto a canvas the size of the face, as they
// are (a needle's bitmap unturned, a string's text box filled), with no
// turning, no colour lookup and no see-through test.
#pragma once
#include <cstdint>
#include <vector>

#include "drawing/canvas.h"
#include "module/element_host.h"

// One drawn element's pixels: its bitmap, or a string's box, at its place.
struct Span {
  const uint32_t* pixels;  // width x height, rows top-down; null for a text box
  int32_t width, height, x, y;
};

// The spans of an installed gauge's elements, in drawing order: a static,
// icon or slider at its position, a needle with its pivot at its position.
std::vector<Span> drawn_spans(const ElementHost& host);

// Every span copied row by row onto the canvas, clipped to it; a text box
// filled with 0.
void copy_spans(Canvas& canvas, const std::vector<Span>& spans);

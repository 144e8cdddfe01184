// Text on the bitmaps, from the outline fonts of Debian's fonts-liberation
// package, read unhinted so that the same fonts give the same pixels.
#pragma once

#include <initializer_list>
#include <string_view>

#include "draft.h"

namespace art {

enum class Typeface {
  sans,         // Liberation Sans
  sans_bold,    // Liberation Sans Bold
  narrow_bold,  // Liberation Sans Narrow Bold
};

// Letters the lines one over the other, gap pixels apart, centred, scaled so
// that their ink reaches every edge of the box and no pixel outside it. The
// box's edge pixels are at least partly inked, so a pixel count of the
// lettering finds exactly the box. stroke (pixels) thickens every outline,
// for lettering so small that a thin stroke at its edge would cover no pixel
// in full.
void letter_in_box(Draft& draft, Typeface face, std::initializer_list<std::string_view> lines,
                   PixelBox box, Rgb colour, double gap = 0.0, double stroke = 0.0);

// Letters text with its capitals cap_height pixels tall, its ink centred on
// cy and placed across cx by anchor_x (0.5: centred, 0: starting at cx),
// turned clockwise by angle degrees about (cx, cy).
void letter_at(Draft& draft, Typeface face, std::string_view text, double cx, double cy,
               double cap_height, double angle, Rgb colour, double anchor_x = 0.5);

}  // namespace art

// Art of the flag window in its three states, OFF, TO and FR (36 x 16): a
// frame and the letters in white on red or dark. Drawn in code for this
// gauge and for any that SHARES its records with art of its own.
#pragma once
#include "art_registry.h"
#include "lettering.h"

namespace art::flag_window {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{214, 32, 28};
inline constexpr Rgb kDark{24, 24, 28};

inline void draw(Draft& p, Rgb background, const char* letters, Rgb ink) {
  p.fill_box({0, 0, 35, 15}, Rgb{70, 70, 76});  // the window's frame
  p.fill_box({1, 1, 34, 14}, background);
  p.palette().add(Rgb{70, 70, 76});
  p.palette().add(background);
  p.palette().add_ramp(background, ink, 12);
  letter_in_box(p, Typeface::sans_bold, {letters}, {9, 4, 26, 11}, ink);
}

inline void draw_off(Draft& p) { draw(p, kRed, "OFF", kWhite); }
inline void draw_to(Draft& p) { draw(p, kDark, "TO", kWhite); }
inline void draw_from(Draft& p) { draw(p, kDark, "FR", kWhite); }

}  // namespace art::flag_window

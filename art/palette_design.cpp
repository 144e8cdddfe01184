/*
 * Collects designed colours without repeats, in the order they first arrive, and bounds the number
 * of table entries.
 */
#include "palette_design.h"

#include <algorithm>
#include <stdexcept>

namespace art {

void PaletteDesign::add(Rgb colour) {
  if (colour == see_through)
    throw std::invalid_argument("pure black is reserved for see-through pixels");
  if (std::find(colours_.begin(), colours_.end(), colour) == colours_.end())
    colours_.push_back(colour);
}

void PaletteDesign::add_ramp(Rgb a, Rgb b, int steps) {
  for (int i = 0; i <= steps; ++i) {
    Rgb c = mix(a, b, static_cast<double>(i) / steps);
    // A ramp may touch pure black, which add refuses, so a near-black takes its place.
    if (c == see_through) c = Rgb{1, 2, 3};
    add(c);
  }
}

void PaletteDesign::limit_entries(int count) {
  entry_limit_ = std::clamp(count, 1, 255);
}

}  // namespace art

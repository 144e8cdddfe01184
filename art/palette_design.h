// The colours one bitmap is designed with: its named base colours and the
// anti-aliasing ramps between them. Quantisation keeps every designed colour
// exactly and spends the remaining entries of the 256-entry table on what the
// bitmap needs most.
#pragma once

#include <vector>

#include "rgb.h"

namespace art {

class PaletteDesign {
 public:
  // Pure black is reserved for see-through pixels, so a designed colour is
  // never (0, 0, 0); asking for it is a fault in an art description.
  void add(Rgb colour);
  // The colours a, b and steps - 1 evenly spaced colours between them.
  void add_ramp(Rgb a, Rgb b, int steps);
  // How many entries, designed and chosen, the table may use for drawn pixels
  // (at most 255: entry 0 is the see-through colour).
  void limit_entries(int count);

  const std::vector<Rgb>& colours() const { return colours_; }
  int entry_limit() const { return entry_limit_; }

 private:
  std::vector<Rgb> colours_;
  int entry_limit_ = 255;
};

}  // namespace art

// What the generator draws: for each gauge, its folder name and its bitmaps
// by resource number. Each gauge describes its own art in <folder>/art.cpp.
#pragma once

#include <cstdint>
#include <span>

#include "picture.h"

namespace art {

struct BitmapArt {
  uint16_t resource;  // the bitmap resource number the gauge's records name
  int width;
  int height;
  void (*draw)(Picture& picture);
};

struct GaugeArt {
  const char* folder;
  std::span<const BitmapArt> bitmaps;
};

extern const GaugeArt navigation_indicator_art;
extern const GaugeArt engine_start_panel_art;
extern const GaugeArt fuel_flow_indicator_art;

inline constexpr const GaugeArt* all_gauge_art[] = {
    &navigation_indicator_art, &engine_start_panel_art, &fuel_flow_indicator_art};

// Draws and reduces one bitmap.
IndexedImage render(const BitmapArt& art);

}  // namespace art

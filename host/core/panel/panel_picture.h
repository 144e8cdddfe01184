// The panel's picture: its background, then each gauge's canvas at its
// place, each face pixel a scale x scale block, in file order, so that a
// later gauge lies over an earlier one. A canvas's pure black is where its
// gauge drew nothing (canvas.h): what lies beneath shows through, as the
// simulator shows a panel through a gauge's see-through pixels.
#pragma once
#include <cstdint>
#include <span>

#include "drawing/canvas.h"

// One gauge's canvas and where it goes.
struct PlacedCanvas {
  const Bitmap* canvas;
  int32_t x, y;   // its top left corner on the panel
  int32_t scale;  // 1 or more
};

// The background: a picture of the panel's size, or, when null, one colour.
struct PanelBackground {
  const Bitmap* image;
  uint32_t colour;  // 0x00RRGGBB
};

// A box of the panel: columns [x0, x1), rows [y0, y1).
struct PanelBox {
  int32_t x0, y0, x1, y1;
  bool operator==(const PanelBox&) const = default;
};

// Draws the whole panel onto `panel`, clipped to it.
void compose_panel(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges);
// Draws only the part of the panel inside `box` (clipped to the panel), as
// the whole panel draws it there, and leaves the rest as it stands: what a
// panel redraws where a gauge's picture changed.
void compose_panel_box(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges,
                       PanelBox box);

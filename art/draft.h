// A draft: a bitmap while it is drawn, a Cairo surface with alpha, where what is left
// transparent becomes the see-through colour. Cairo draws the anti-aliased
// shapes; the methods here set exact pixels where the inventory fixes them.
//
// Finishing decides a hard edge against see-through areas: a pixel at least
// half covered is drawn in its own un-premultiplied colour (so no dark fringe
// reaches into the see-through area), a pixel less covered becomes see-through.
#pragma once

#include <cairo.h>

#include <vector>

#include "indexed_image.h"
#include "palette_design.h"
#include "rgb.h"

namespace art {

// A pixel box, both ends inclusive.
struct PixelBox {
  int x0, y0, x1, y1;
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

class Draft {
 public:
  Draft(int width, int height);
  ~Draft();
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() { return cr_; }
  PaletteDesign& palette() { return palette_; }

  void set_colour(Rgb c, double alpha = 1.0);
  // Exact opaque pixels, bypassing anti-aliasing.
  void fill_box(PixelBox box, Rgb c);
  void set_pixel(int x, int y, Rgb c);
  // Blends colour over the pixel with coverage 0..1 (premultiplied "over").
  void blend_pixel(int x, int y, Rgb c, double coverage);
  // Copies every drawn pixel of a finished image, see-through ones excluded.
  void paste(const IndexedImage& image, int x, int y);
  void mirror_left_right();
  void write_png(const char* path);

  // The hard-edged colours: see_through marks undrawn pixels.
  struct Resolved {
    int width, height;
    std::vector<Rgb> colours;
    std::vector<bool> see_through;
  };
  Resolved resolve();

 private:
  uint32_t* row(int y);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  PaletteDesign palette_;
};

// Reduces a drawn draft to its 256-entry table (see palette_design.h).
IndexedImage quantise(Draft& draft);

// The same for any hard-edged pixels: the design's colours kept exactly,
// see-through pixels at entry 0, and no drawn pixel pure black.
IndexedImage reduce_colours(const Draft::Resolved& pixels, const PaletteDesign& design);

}  // namespace art

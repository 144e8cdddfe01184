// The registry of what the generator draws: each gauge's bitmaps by
// resource number. A gauge describes its own art in its art source
// (add_gauge's ART), which defines art::<gauge target>_art; the build
// registers them all in all_gauge_art. A bitmap is drawn in code by its
// routine, or painted: an image file in the gauge's folder
// (painted_bitmap.h says how it is read and reduced).
#pragma once

#include <cstdint>
#include <span>

#include "draft.h"

namespace art {

struct BitmapArt {
  uint16_t resource;  // the bitmap resource number the gauge's records name
  int width;          // painted: the file's size it must have, or 0 x 0 for any
  int height;
  void (*draw)(Draft& draft);  // null for a painted bitmap
  const char* painted = nullptr;   // painted: a PNG or BMP file in the gauge's folder
};

// A gauge's one list of bitmaps: the generator draws them and writes the
// resource lines that put them into the module.
struct GaugeArt {
  std::span<const BitmapArt> bitmaps;
};

struct NamedGaugeArt {
  const char* name;  // the gauge's target: its bitmaps go to <out>/<name>/
  const GaugeArt* art;
  const char* folder;     // the gauge's source folder, where its painted files are
  const char* source;     // its art source, where the table's lines are
  bool on_project_sheet;  // add_gauge(... ON_PROJECT_SHEET): on the README's sheet too
};

// Every gauge's art, in the order of the gauges' folders (written by the build).
extern const std::span<const NamedGaugeArt> all_gauge_art;

// Draws and reduces one drawn bitmap.
IndexedImage render(const BitmapArt& art);

}  // namespace art

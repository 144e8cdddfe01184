// A bitmap painted in an image editor, reduced by the rules of drawn art
// (draft.h, palette_design.h):
//   - pure black (0, 0, 0) is see-through, as in the era's bitmaps, and so is
//     a pixel the painter made transparent (alpha below one half);
//   - every other pixel stays drawn: a colour that would reduce to pure
//     black takes the nearest colour that is not;
//   - when the painted colours fit the table (255 entries besides the
//     see-through one) each is kept exactly, so a bitmap taken out of a
//     module comes back with the same colour at every pixel; otherwise they
//     are merged as drawn art's chosen colours are.
#pragma once

#include <filesystem>
#include <string>

#include "art_registry.h"
#include "image_files/image_file.h"
#include "indexed_image.h"

namespace art {

using image_files::ImageFileError;
using image_files::RgbaImage;

// What the reduction did, for the generator to say per file.
struct PaintedReport {
  size_t colours = 0;          // distinct drawn colours in the file
  size_t merged = 0;           // of them, those that did not keep their own entry
  double largest_error = 0.0;  // the farthest a pixel moved, in RGB units (Euclidean)
  // Pixels of partial opacity (alpha 1 to 254), which the era's bitmaps
  // cannot hold: drawn opaque (alpha from one half) or shown through.
  size_t edge_drawn = 0;
  size_t edge_shown_through = 0;

  std::string text() const;
};

IndexedImage reduce_painted(const RgbaImage& painted, PaintedReport& report);

// Reads the line's painted file in folder, checks it against the line's size
// (0 x 0: the file's own) and reduces it. Throws ImageFileError naming the file.
IndexedImage paint_bitmap(const BitmapArt& line, const std::filesystem::path& folder, PaintedReport& report);

}  // namespace art

#include "painted_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

#include "draft.h"

namespace art {
namespace {

constexpr uint8_t kHalfOpaque = 128;

// std::set orders colours so that the table comes out the same every run.
struct RgbOrder {
  bool operator()(Rgb a, Rgb b) const { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); }
};

}  // namespace

std::string PaintedReport::text() const {
  char line[256];
  // A smoothed edge that shows through leaves a hand short or a rim ragged
  // without a word elsewhere, so the line says what to paint instead.
  std::snprintf(line, sizeof line,
                "%zu colour%s, %zu merged, largest colour error %.1f; %zu pixel%s partly opaque: %zu drawn opaque, %zu "
                "shown through%s",
                colours, colours == 1 ? "" : "s", merged, largest_error, edge_drawn + edge_shown_through,
                edge_drawn + edge_shown_through == 1 ? "" : "s", edge_drawn, edge_shown_through,
                edge_shown_through == 0 ? ""
                                        : " (the smoothed edge is cut off: paint it hard, alpha 0 or 255, or smooth "
                                          "it into the colour beneath)");
  return line;
}

IndexedImage reduce_painted(const RgbaImage& painted, PaintedReport& report) {
  const size_t count = static_cast<size_t>(painted.width) * painted.height;
  Draft::Resolved pixels{painted.width, painted.height, {}, {}};
  pixels.colours.reserve(count);
  pixels.see_through.reserve(count);
  std::set<Rgb, RgbOrder> colours;
  size_t edge_drawn = 0, edge_shown_through = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &painted.rgba[4 * i];
    const Rgb c{p[0], p[1], p[2]};
    const bool clear = p[3] < kHalfOpaque || c == see_through;
    pixels.colours.push_back(clear ? see_through : c);
    pixels.see_through.push_back(clear);
    if (!clear) colours.insert(c);
    if (p[3] != 0 && p[3] != 255) ++(clear ? edge_shown_through : edge_drawn);
  }
  PaletteDesign design;
  if (static_cast<int>(colours.size()) <= design.entry_limit())
    for (Rgb c : colours) design.add(c);
  IndexedImage image = reduce_colours(pixels, design);

  report = PaintedReport{colours.size(), 0, 0.0, edge_drawn, edge_shown_through};
  std::set<Rgb, RgbOrder> kept;
  for (size_t i = 0; i < count; ++i) {
    if (pixels.see_through[i]) continue;
    const Rgb from = pixels.colours[i], to = image.palette[image.indices[i]];
    if (from == to) {
      kept.insert(from);
      continue;
    }
    const double dr = from.r - to.r, dg = from.g - to.g, db = from.b - to.b;
    report.largest_error = std::max(report.largest_error, std::sqrt(dr * dr + dg * dg + db * db));
  }
  report.merged = colours.size() - kept.size();
  return image;
}

IndexedImage paint_bitmap(const BitmapArt& line, const std::filesystem::path& folder, PaintedReport& report) {
  const std::filesystem::path file = folder / line.painted;
  const RgbaImage painted = image_files::read_image_file(file);
  if ((line.width != 0 || line.height != 0) && (painted.width != line.width || painted.height != line.height)) {
    char what[160];
    std::snprintf(what, sizeof what, ": %d x %d pixels, but its line in the art table (bitmap 0x%04X) gives %d x %d",
                  painted.width, painted.height, unsigned{line.resource}, line.width, line.height);
    throw ImageFileError(file.string() + what);
  }
  return reduce_painted(painted, report);
}

}  // namespace art

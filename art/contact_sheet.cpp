#include "contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "lettering.h"
#include "draft.h"

namespace art {
namespace {

constexpr int sheet_width = 1180;
constexpr int margin = 16;
constexpr int heading_height = 26;
constexpr int label_height = 20;
constexpr Rgb sheet_colour{112, 116, 122};
constexpr Rgb ink{240, 240, 236};

struct Placement {
  int x, y;
};

// Lays the bitmaps out in rows, a new row for each gauge; returns the sheet height.
int lay_out(const std::vector<SheetEntry>& entries, std::vector<Placement>& places,
            std::vector<Placement>& headings) {
  int x = margin, y = margin, row_height = 0;
  const char* gauge = nullptr;
  for (const SheetEntry& e : entries) {
    bool new_gauge = gauge == nullptr || std::string(gauge) != e.gauge;
    // A bitmap 200 wide takes 216 columns, so from x = 16 five fit in a row; the sixth would need
    // 1096 + 216 = 1312 > 1180 and wraps.
    if (new_gauge || x + e.image->width + margin > sheet_width) {
      y += row_height;
      x = margin;
      row_height = 0;
    }
    if (new_gauge) {
      headings.push_back({margin, y});
      y += heading_height;
      gauge = e.gauge;
    }
    places.push_back({x, y});
    // At least 48 columns each, so that the label under a narrow bitmap has room.
    x += std::max(e.image->width, 48) + margin;
    row_height = std::max(row_height, e.image->height + label_height + margin);
  }
  // With no entries this gives 32, a blank strip of sheet.
  return y + row_height + margin;
}

}  // namespace

void write_contact_sheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries) {
  std::vector<Placement> places, headings;
  const int height = lay_out(entries, places, headings);
  Draft sheet(sheet_width, height);
  sheet.fill_box({0, 0, sheet_width - 1, height - 1}, sheet_colour);

  size_t heading = 0;
  const char* gauge = nullptr;
  for (size_t i = 0; i < entries.size(); ++i) {
    const SheetEntry& e = entries[i];
    if (gauge == nullptr || std::string(gauge) != e.gauge) {
      gauge = e.gauge;
      letter_at(sheet, Typeface::sans_bold, e.gauge, headings[heading].x, headings[heading].y + 8, 11, 0, ink,
                0.0);
      ++heading;
    }
    sheet.paste(*e.image, places[i].x, places[i].y);
    // See-through pixels show in pure black, as stored.
    for (int y = 0; y < e.image->height; ++y)
      for (int x = 0; x < e.image->width; ++x)
        if (e.image->indices[y * e.image->width + x] == 0)
          sheet.set_pixel(places[i].x + x, places[i].y + y, see_through);
    char label[16];
    std::snprintf(label, sizeof label, "0x%04X", e.resource);
    letter_at(sheet, Typeface::sans, label, places[i].x + e.image->width / 2.0,
              places[i].y + e.image->height + 10, 8, 0, ink);
  }
  sheet.write_png(path.c_str());
}

}  // namespace art

// gauge_art OUT_DIR: draws every gauge's bitmaps and writes, for each gauge,
// OUT_DIR/<gauge>/<resource number, 4 lower-case hex digits>.bmp,
// OUT_DIR/<gauge>/bitmaps.rc (the lines its resource script includes) and
// OUT_DIR/<gauge>/contact_sheet.png, its own sheet; and
// OUT_DIR/contact_sheet.png, the project's sheet of the gauges that are on
// it (ON_PROJECT_SHEET), so a gauge of one's own changes no other picture.
// The same sources and fonts give the same bytes.
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <vector>

#include "art_registry.h"
#include "bmp_file.h"
#include "contact_sheet.h"
#include "resource_lines.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gauge_art OUT_DIR\n");
    return 2;
  }
  try {
    const fs::path out = argv[1];
    std::deque<art::IndexedImage> images;  // the sheet points into it: push_back keeps them in place
    std::vector<art::SheetEntry> project_sheet;
    for (const art::NamedGaugeArt& gauge : art::all_gauge_art) {
      const fs::path folder = out / gauge.name;
      fs::create_directories(folder);
      std::vector<art::SheetEntry> own_sheet;
      for (const art::BitmapArt& bitmap : gauge.art->bitmaps) {
        images.push_back(art::render(bitmap));
        art::write_file(folder / art::bitmap_file_name(bitmap.resource), art::encode_bmp(images.back()));
        own_sheet.push_back({gauge.name, bitmap.resource, &images.back()});
      }
      art::write_contact_sheet(folder / "contact_sheet.png", own_sheet);
      if (gauge.on_project_sheet) project_sheet.insert(project_sheet.end(), own_sheet.begin(), own_sheet.end());
      const std::string lines = art::bitmap_resource_lines(*gauge.art);
      art::write_file(folder / "bitmaps.rc", std::vector<uint8_t>(lines.begin(), lines.end()));
    }
    art::write_contact_sheet(out / "contact_sheet.png", project_sheet);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gauge_art: %s\n", e.what());
    return 1;
  }
  return 0;
}

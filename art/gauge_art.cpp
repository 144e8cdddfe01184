// gauge_art OUT_DIR: draws every gauge's bitmaps and writes, for each gauge,
// OUT_DIR/<gauge>/<resource number, 4 lower-case hex digits>.bmp and
// OUT_DIR/<gauge>/bitmaps.rc (the lines its resource script includes), and
// OUT_DIR/contact_sheet.png. The same sources and fonts give the same bytes.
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
    std::vector<art::SheetEntry> sheet;
    for (const art::NamedGaugeArt& gauge : art::all_gauge_art) {
      const fs::path folder = out / gauge.name;
      fs::create_directories(folder);
      for (const art::BitmapArt& bitmap : gauge.art->bitmaps) {
        images.push_back(art::render(bitmap));
        art::write_file(folder / art::bitmap_file_name(bitmap.resource), art::encode_bmp(images.back()));
        sheet.push_back({gauge.name, bitmap.resource, &images.back()});
      }
      const std::string lines = art::bitmap_resource_lines(*gauge.art);
      art::write_file(folder / "bitmaps.rc", std::vector<uint8_t>(lines.begin(), lines.end()));
    }
    art::write_contact_sheet(out / "contact_sheet.png", sheet);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gauge_art: %s\n", e.what());
    return 1;
  }
  return 0;
}

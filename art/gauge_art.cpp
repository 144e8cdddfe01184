// gauge_art OUT_DIR: draws every bitmap of the three gauges and writes
// OUT_DIR/<gauge folder>/<resource number, 4 lower-case hex digits>.bmp and
// OUT_DIR/contact_sheet.png. The same sources and fonts give the same bytes.
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <vector>

#include "art_catalogue.h"
#include "bmp_file.h"
#include "contact_sheet.h"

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
    for (const art::GaugeArt* gauge : art::all_gauge_art) {
      fs::create_directories(out / gauge->folder);
      for (const art::BitmapArt& bitmap : gauge->bitmaps) {
        images.push_back(art::render(bitmap));
        char name[16];
        std::snprintf(name, sizeof name, "%04x.bmp", bitmap.resource);
        art::write_file(out / gauge->folder / name, art::encode_bmp(images.back()));
        sheet.push_back({gauge->folder, bitmap.resource, &images.back()});
      }
    }
    art::write_contact_sheet(out / "contact_sheet.png", sheet);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gauge_art: %s\n", e.what());
    return 1;
  }
  return 0;
}

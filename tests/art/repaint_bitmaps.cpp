// repaint_bitmaps DIR: paints every PNG file of DIR in again through the art
// table's painted path, as a line that names the file with width and height
// 0 does, and writes each as DIR/<name>.bmp, the bitmap file the generator
// would put into a module. The round trip test (tests/host) compares them
// with a module's own bitmaps. Prints what the reduction did per file; a
// file it cannot take stops it with the file's name and exit code 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "art_registry.h"
#include "bmp_file.h"
#include "painted_bitmap.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: repaint_bitmaps DIR\n");
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    int painted = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".png") continue;
      const std::string name = entry.path().filename().string();
      // The number only names the bitmap in messages: the file is taken whole.
      const art::BitmapArt line{.resource = uint16_t(std::stoul(entry.path().stem().string(), nullptr, 16)),
                                .width = 0, .height = 0, .draw = nullptr, .painted = name.c_str()};
      art::PaintedReport report;
      art::IndexedImage image = art::paint_bitmap(line, folder, report);
      art::write_file(fs::path(entry.path()).replace_extension(".bmp"), art::encode_bmp(image));
      std::printf("repaint_bitmaps: %s: %s\n", entry.path().c_str(), report.text().c_str());
      ++painted;
    }
    if (painted == 0) throw std::runtime_error(folder.string() + " holds no PNG file");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "repaint_bitmaps: %s\n", e.what());
    return 1;
  }
  return 0;
}

// bitmap_round_trip_check MODULE DIR [--transparent]: the end of the bitmaps
// round trip. Each bitmap resource of MODULE, as the system loader finds it,
// against what DIR holds for it: the PNG file that `gaugehost bitmaps` wrote
// (opaque everywhere, or with --transparent fully transparent exactly where
// the bitmap is pure black), and the bitmap file the art table's painted
// path made of it again (repaint_bitmaps), the same colour at every pixel.
// DIR holds a PNG file for no other number. Prints each difference found
// and exits 1 after them; 0 when there is none.
#include <stb_image.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "base/host_error.h"
#include "base/number_text.h"
#include "commands/bitmaps_command.h"
#include "drawing/canvas.h"

namespace fs = std::filesystem;

namespace {

int differences = 0;

void differ(const std::string& what) {
  std::printf("%s\n", what.c_str());
  ++differences;
}

std::vector<uint8_t> file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError(file.string() + ": missing");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BOOL CALLBACK collect(HMODULE, LPCSTR, LPSTR name, LONG_PTR numbers) {
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<uint32_t>*>(numbers)->push_back(uint32_t(reinterpret_cast<uintptr_t>(name)));
  return TRUE;
}

Bitmap loaded_bitmap(HMODULE module, uint32_t number, const std::string& what) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(number), reinterpret_cast<LPCSTR>(RT_BITMAP));
  const void* bytes = found ? LockResource(LoadResource(module, found)) : nullptr;
  if (!bytes) throw HostError(what + ": the loader cannot load it");
  return decode_bitmap_resource(std::span(static_cast<const uint8_t*>(bytes), SizeofResource(module, found)), what);
}

std::string point(int32_t x, int32_t y) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d)", int(x), int(y));
  return text;
}

// The module's bitmap against the PNG's alpha and the painted-back colours.
void compare(const Bitmap& own, const fs::path& png, const fs::path& bmp, bool black_see_through, const std::string& what) {
  std::vector<uint8_t> png_file = file_bytes(png);
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(png_file.data(), int(png_file.size()), &width, &height, &channels, 4);
  if (!rgba) throw HostError(png.string() + ": not a PNG file");
  std::vector<uint8_t> alpha;
  for (size_t i = 0; i < size_t(width) * size_t(height); ++i) alpha.push_back(rgba[4 * i + 3]);
  stbi_image_free(rgba);
  // A bitmap file is the resource after a 14-byte file header.
  std::vector<uint8_t> bmp_file = file_bytes(bmp);
  if (bmp_file.size() < 14) throw HostError(bmp.string() + ": shorter than a bitmap file's header");
  Bitmap back = decode_bitmap_resource(std::span(bmp_file).subspan(14), bmp.string());
  for (const auto& [name, w, h] : {std::tuple{png.string(), width, height}, std::tuple{bmp.string(), back.width, back.height}})
    if (w != own.width || h != own.height) {
      differ(what + ": " + std::to_string(own.width) + " x " + std::to_string(own.height) + ", but " + name +
             " is " + std::to_string(w) + " x " + std::to_string(h));
      return;
    }
  int shown = 0;
  for (int32_t y = 0; y < own.height; ++y)
    for (int32_t x = 0; x < own.width; ++x) {
      uint32_t expected = own.at(x, y), got = back.at(x, y);
      int expected_alpha = black_see_through && expected == kUndrawn ? 0 : 255;
      int got_alpha = alpha[size_t(y) * size_t(own.width) + size_t(x)];
      if (got != expected && shown++ < 5)
        differ(what + " at " + point(x, y) + ": expected " + colour_text(expected) + ", got " + colour_text(got) +
               " painted back from " + png.string());
      if (got_alpha != expected_alpha && shown++ < 5)
        differ(what + " at " + point(x, y) + " (" + colour_text(expected) + "): expected alpha " +
               std::to_string(expected_alpha) + " in " + png.string() + ", got " + std::to_string(got_alpha));
    }
  if (shown > 5) differ(what + ": " + std::to_string(shown - 5) + " more differences");
}

}  // namespace

int main(int argc, char** argv) {
  const bool black_see_through = argc == 4 && std::string(argv[3]) == "--transparent";
  if (argc != 3 && !black_see_through) {
    std::fprintf(stderr, "usage: bitmap_round_trip_check MODULE DIR [--transparent]\n");
    return 2;
  }
  try {
    const fs::path folder = argv[2];
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) throw HostError(std::string(argv[1]) + ": the loader cannot map it");
    std::vector<uint32_t> numbers;
    EnumResourceNamesA(module, reinterpret_cast<LPCSTR>(RT_BITMAP), collect, reinterpret_cast<LONG_PTR>(&numbers));
    if (numbers.empty()) throw HostError(std::string(argv[1]) + ": the loader finds no bitmap");
    std::set<std::string> names;
    for (uint32_t number : numbers) {
      const std::string name = bitmap_png_name(number);
      names.insert(name);
      compare(loaded_bitmap(module, number, std::string(argv[1]) + ": bitmap resource " + hex(number)), folder / name,
              fs::path(folder / name).replace_extension(".bmp"), black_see_through, "bitmap resource " + hex(number));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".png" && !names.count(entry.path().filename().string()))
        differ(entry.path().string() + ": the module has no bitmap of this number");
    std::printf("%zu bitmaps compared, %d differences\n", numbers.size(), differences);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bitmap_round_trip_check: %s\n", e.what());
    return 1;
  }
  return differences == 0 ? 0 : 1;
}

// gaugehost bitmaps: the files' names, the pixels and alpha they hold, and
// the refusals that keep what the user has.
#include "commands/bitmaps_command.h"

#include <stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/host_error.h"
#include "module_file/resource_module.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// 3 x 2, top-down: pure black, a near black and colours; and 2 x 1.
const std::vector<uint32_t> kWide = {0x000000, 0x010000, 0xFF8000, 0x000000, 0x123456, 0xFFFFFF};
const std::vector<uint32_t> kSmall = {0x00FF00, 0x000000};

std::vector<uint8_t> module_file() {
  return resource_module({{0x200, bitmap_resource(3, 2, kWide)}, {0x0A, bitmap_resource(2, 1, kSmall)}}).file;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The test's own folder, in which each folder a test names is not made yet.
struct BitmapsFolder : TestFolder {
  BitmapsFolder() : TestFolder("gaugehost_bitmaps_") {}
};

struct ReadPng {
  int width = 0, height = 0, channels = 0;  // channels as the file stores them
  std::vector<uint8_t> rgba;
};

ReadPng read_png(const fs::path& file) {
  std::string bytes = read_file(file);
  ReadPng png;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                                          &png.width, &png.height, &png.channels, 4);
  if (!pixels) throw std::runtime_error(file.string() + ": not a PNG");
  png.rgba.assign(pixels, pixels + size_t(png.width) * png.height * 4);
  stbi_image_free(pixels);
  return png;
}

std::vector<std::string> write_all(const std::string& folder, bool black_see_through) {
  std::vector<std::string> lines;
  write_bitmap_files(module_bitmap_files(module_file(), "m.gau"), folder, black_see_through,
                     [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

TEST(BitmapPngName, FourHexDigitsThatSortInResourceOrder) {
  const uint32_t numbers[] = {0x1, 0x9, 0xA, 0x10, 0xFF, 0x100, 0xABC, 0xFFFF};
  std::vector<std::string> names;
  for (uint32_t n : numbers) names.push_back(bitmap_png_name(n));
  EXPECT_EQ(names.front(), "0001.png");
  EXPECT_EQ(names[5], "0100.png") << "as the art generator names 0x100's bitmap, 0100.bmp";
  EXPECT_EQ(names.back(), "ffff.png");
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "a folder's listing must follow the numbers";
}

TEST(BitmapsCommand, WritesEveryBitmapWithItsOwnColoursAndSaysWhere) {
  struct Case {
    bool black_see_through;
    int channels;  // as the file stores them
  } cases[] = {{false, 3}, {true, 4}};
  BitmapsFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.black_see_through ? "--transparent" : "opaque black");
    const std::string folder = scratch.path(c.black_see_through ? "see_through" : "opaque") + "/made/too";
    std::vector<std::string> lines = write_all(folder, c.black_see_through);
    EXPECT_EQ(lines, (std::vector<std::string>{"bitmap 0x000A, 2 x 1: " + folder + "/000a.png",
                                               "bitmap 0x0200, 3 x 2: " + folder + "/0200.png"}));
    struct Expected {
      const char* name;
      int width, height;
      const std::vector<uint32_t>& colours;
    } files[] = {{"000a.png", 2, 1, kSmall}, {"0200.png", 3, 2, kWide}};
    for (const Expected& e : files) {
      ReadPng png = read_png(fs::path(folder) / e.name);
      ASSERT_EQ(png.width, e.width) << e.name;
      ASSERT_EQ(png.height, e.height) << e.name;
      EXPECT_EQ(png.channels, c.channels) << e.name;
      for (size_t i = 0; i < e.colours.size(); ++i) {
        const uint8_t* p = &png.rgba[4 * i];
        uint32_t rgb = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        int alpha = c.black_see_through && e.colours[i] == 0 ? 0 : 255;
        EXPECT_EQ(rgb, e.colours[i]) << e.name << " pixel " << i;
        EXPECT_EQ(p[3], alpha) << e.name << " pixel " << i << " of colour " << std::hex << e.colours[i];
      }
    }
  }
}

TEST(BitmapsCommand, WritesNothingWhenAFileItWouldWriteExists) {
  BitmapsFolder scratch;
  const std::string folder = scratch.path("kept");
  fs::create_directories(folder);
  std::ofstream(fs::path(folder) / "0200.png") << "a painter's own";
  try {
    write_all(folder, false);
    ADD_FAILURE() << "expected a refusal, got none";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), folder + "/0200.png: exists; gaugehost bitmaps writes over no file, and wrote none");
  }
  EXPECT_EQ(read_file(fs::path(folder) / "0200.png"), "a painter's own");
  EXPECT_FALSE(fs::exists(fs::path(folder) / "000a.png")) << "the other file is written neither";
}

TEST(BitmapsCommand, RefusesWhatItCannotTakeNamingIt) {
  BitmapsFolder scratch;
  const std::string file_in_the_way = scratch.path("a_file");
  std::ofstream(file_in_the_way) << "not a folder";
  ResourceModule broken_module = resource_module({{0x300, bitmap_resource(2, 1, kSmall)}});
  std::vector<uint8_t>& broken = broken_module.file;
  const size_t data_entry = broken_module.data_entries[0];
  const uint32_t data_address = uint32_t(broken[data_entry]) | uint32_t(broken[data_entry + 1]) << 8;
  broken[ResourceModule::kSection + (data_address - ResourceModule::kAddress) + 14] = 24;  // bits per pixel
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string message;
  } cases[] = {
      {"a folder that is a file", [&] { write_all(file_in_the_way, false); },
       file_in_the_way + ": is a file, not a folder"},
      {"no bitmaps", [] { module_bitmap_files(resource_module({}).file, "m.gau"); }, "m.gau: has no bitmap resources"},
      {"a broken bitmap", [&] { module_bitmap_files(broken, "m.gau"); },
       "m.gau: bitmap resource 0x0300: 1 plane(s) of 24 bits per pixel; gaugehost reads 1 plane of 8"},
      {"no module", [] { module_bitmap_files(std::vector<uint8_t>(100, 'x'), "m.gau"); },
       "m.gau: it is not a 32-bit Windows library (no MZ where its DOS header begins)"},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.name << ": expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
  }
}

}  // namespace

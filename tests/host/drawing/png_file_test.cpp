// Bitmaps written as PNG files: each face pixel a block of the scale's
// size, and no bitmap larger than gaugehost puts together in memory.
#include "drawing/png_file.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/host_error.h"
#include "test_folder.h"

namespace {

std::string scratch(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("png_file_test_") + name)).string();
}

TEST(PngFile, WritesEachPixelAsABlockOfTheScale) {
  Bitmap bitmap{2, 1, {0x102030u, 0xA0B0C0u}};
  const std::string path = scratch("blocks.png");
  write_png(bitmap, path, 3);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0, channels = 0;
  unsigned char* read = stbi_load_from_memory(file.data(), int(file.size()), &w, &h, &channels, 3);
  ASSERT_NE(read, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = read + (y * w + x) * 3;
      uint32_t got = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      EXPECT_EQ(got, bitmap.at(x / 3, 0)) << "at (" << x << ", " << y << ")";
    }
  stbi_image_free(read);
  std::remove(path.c_str());
}

// Refused before anything is put together or written: sizes whose product
// would wrap a 32-bit size, and one just past the limit.
TEST(PngFile, RefusesAPictureLargerThanItWrites) {
  struct Case {
    int32_t width, height;
    int scale;
  } cases[] = {{8192, 8192, 16}, {8192, 8192, 2}, {4097, 4096, 2}, {1, 8193 * 8192, 1}};
  for (const Case& c : cases) {
    const std::string path = scratch("large.png");
    std::remove(path.c_str());
    Bitmap bitmap{c.width, c.height, {}};  // no pixels: none may be read
    try {
      write_png(bitmap, path, c.scale);
      ADD_FAILURE() << c.width << " x " << c.height << " at scale " << c.scale << " was written";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find("is more than gaugehost writes"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << c.width << " x " << c.height << " at scale " << c.scale;
  }
}

// A file that cannot be made says why, on the one line of its message.
TEST(PngFile, SaysWhyItCannotWriteAFile) {
  namespace fs = std::filesystem;
  const TestFolder scratch_folder("png_file_test_");
  const fs::path folder = scratch_folder.dir;
  fs::create_directories(folder / "a_folder.png");
  std::ofstream(folder / "a_file") << "not a folder";
  const struct {
    const char* what;
    fs::path path;
    const char* why;
  } cases[] = {
      {"into a missing folder", folder / "no_folder" / "x.png", "its folder does not exist"},
      {"onto a folder", folder / "a_folder.png", "it is a folder"},
      {"into a file", folder / "a_file" / "x.png", "its folder is a file"},
  };
  Bitmap bitmap{1, 1, {0u}};
  for (const auto& c : cases) {
    try {
      write_png(bitmap, c.path.string(), 1);
      ADD_FAILURE() << c.what << ": was written";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + c.path.string() + ": " + c.why) << c.what;
    }
  }
}

}  // namespace

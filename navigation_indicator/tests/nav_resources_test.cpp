// The built module's resources: every bitmap of the inventory under its
// number, in the stored format, with the two states of an icon three apart;
// and the version resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "loaded_module.h"
#include "module_resources.h"

namespace {

TEST(NavResources, BitmapsByNumber) {
  const BitmapCase bitmaps[] = {
      {0x1000, 302, 302}, {0x2000, 256, 256}, {0x3000, 5, 135}, {0x3100, 135, 5},
      {0x4100, 31, 23},   {0x4103, 31, 23},   {0x4210, 31, 23}, {0x4213, 31, 23},
      {0x4320, 28, 15},   {0x4323, 28, 15},   {0x4450, 30, 22}, {0x4453, 30, 22},
      {0x4540, 13, 39},   {0x4543, 13, 39},
  };
  for (const BitmapCase& b : bitmaps) {
    const BITMAPINFOHEADER* info = nullptr;
    ASSERT_NO_FATAL_FAILURE(expect_paletted_bitmap(loaded_module(), b, &info));
    uint32_t row = (static_cast<uint32_t>(b.width) + 3) / 4 * 4;
    EXPECT_EQ(info->biSizeImage, row * b.height) << std::hex << "bitmap 0x" << b.resource << std::dec
                                                 << ": expected image size " << row * b.height << ", got "
                                                 << info->biSizeImage;
  }
  // No bitmap between an icon's two states.
  for (uint16_t base : {0x4100, 0x4210, 0x4320, 0x4450, 0x4540})
    expect_no_bitmaps(loaded_module(), {static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)});
}

TEST(NavResources, VersionResource) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0.0"},
                                                       {"ProductVersion", "1.0.0"},
                                                       {"FileDescription", "Flight Simulator 98 Gauge"}}});
}

}  // namespace

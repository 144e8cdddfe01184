// The built module's resources: every bitmap of the inventory under its
// number, in the stored format, with the two states of an icon three apart;
// and the version resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "bitmaps.h"
#include "loaded_module.h"
#include "module_resources.h"

namespace {

TEST(NavResources, BitmapsByNumber) {
  // Each icon has two rows of the same size, state 0 under its base number and state 1 three
  // higher. The loop after the table then requires the two numbers between them to be empty, so an
  // icon added here belongs in that list as well.
  const BitmapCase bitmaps[] = {
      {kNavFaceBitmap, 302, 302},
      {kCourseCardBitmap, 256, 256},
      {kCourseBarBitmap, 5, 135},
      {kGlideSlopeBarBitmap, 135, 5},
      {kToIconBitmap, 31, 23},
      {icon_state_bitmap(kToIconBitmap, 1), 31, 23},
      {kFromIconBitmap, 31, 23},
      {icon_state_bitmap(kFromIconBitmap, 1), 31, 23},
      {kGsFlagBitmap, 28, 15},
      {icon_state_bitmap(kGsFlagBitmap, 1), 28, 15},
      {kBcLampBitmap, 30, 22},
      {icon_state_bitmap(kBcLampBitmap, 1), 30, 22},
      {kNavFlagBitmap, 13, 39},
      {icon_state_bitmap(kNavFlagBitmap, 1), 13, 39},
  };

  for (const BitmapCase& b : bitmaps) {
    const BITMAPINFOHEADER* info = nullptr;
    // A failure here ends the whole test, because the size check below reads through info, which
    // starts as null.
    ASSERT_NO_FATAL_FAILURE(expect_paletted_bitmap(loaded_module(), b, &info));
    // Rows are padded to a multiple of four bytes at one byte per pixel. The course bar, 5 wide
    // and 135 high, has rows of 8 bytes and an image size of 1080.
    uint32_t row = (static_cast<uint32_t>(b.width) + 3) / 4 * 4;
    EXPECT_EQ(info->biSizeImage, row * b.height) << std::hex << "bitmap 0x" << b.resource << std::dec
                                                 << ": expected image size " << row * b.height << ", got "
                                                 << info->biSizeImage;
  }
  // No bitmap between an icon's two states.
  for (uint32_t base : {kToIconBitmap, kFromIconBitmap, kGsFlagBitmap, kBcLampBitmap, kNavFlagBitmap})
    expect_no_bitmaps(loaded_module(), {static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)});
}

// The version stands both as four numbers and as the text "1.0.0", so a version change has to
// touch both.
TEST(NavResources, VersionResource) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0.0"},
                                                       {"ProductVersion", "1.0.0"},
                                                       {"FileDescription", "Flight Simulator 98 Gauge"}}});
}

}  // namespace

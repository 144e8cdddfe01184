// Every bitmap of the three gauges: its file exists under its resource number
// and is stored as the host and the resource compiler expect.
#include <gtest/gtest.h>

#include <ostream>

#include "bitmap_file.h"

namespace {

struct Stored {
  const char* folder;
  unsigned resource;
  int width, height;
  friend std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << s.folder << " 0x" << std::hex << s.resource << std::dec;
  }
};

const Stored every_bitmap[] = {
    {"navigation_indicator", 0x1000, 302, 302}, {"navigation_indicator", 0x2000, 256, 256},
    {"navigation_indicator", 0x3000, 5, 135},   {"navigation_indicator", 0x3100, 135, 5},
    {"navigation_indicator", 0x4100, 31, 23},   {"navigation_indicator", 0x4103, 31, 23},
    {"navigation_indicator", 0x4210, 31, 23},   {"navigation_indicator", 0x4213, 31, 23},
    {"navigation_indicator", 0x4320, 28, 15},   {"navigation_indicator", 0x4323, 28, 15},
    {"navigation_indicator", 0x4450, 30, 22},   {"navigation_indicator", 0x4453, 30, 22},
    {"navigation_indicator", 0x4540, 13, 39},   {"navigation_indicator", 0x4543, 13, 39},
    {"engine_start_panel", 0x1000, 327, 317},   {"engine_start_panel", 0x2000, 80, 88},
    {"engine_start_panel", 0x2003, 80, 88},     {"fuel_flow_indicator", 0x00FF, 302, 302},
    {"fuel_flow_indicator", 0x1000, 78, 13},    {"fuel_flow_indicator", 0x1010, 89, 257},
};

class BitmapStorage : public testing::TestWithParam<Stored> {};

TEST_P(BitmapStorage, HeadersSizeAndPaddingAreAsTheHostReadsThem) {
  const Stored& s = GetParam();
  const BitmapFile b = read_bitmap(s.folder, s.resource);
  const uint32_t stride = (s.width + 3) & ~3;
  EXPECT_EQ(b.magic, 0x4D42) << "expected \"BM\"";
  EXPECT_EQ(b.info_size, 40u);
  EXPECT_EQ(b.width, s.width);
  EXPECT_EQ(b.height, s.height) << "expected a positive height: rows bottom-up";
  EXPECT_EQ(b.planes, 1);
  EXPECT_EQ(b.bits_per_pixel, 8);
  EXPECT_EQ(b.compression, 0u) << "expected BI_RGB";
  EXPECT_EQ(b.image_size, stride * s.height);
  EXPECT_TRUE(b.colours_used == 0 || b.colours_used == 256) << "got " << b.colours_used;
  EXPECT_EQ(b.pixel_offset, 14u + 40u + 1024u);
  EXPECT_EQ(b.file_size, b.pixel_offset + stride * s.height);
  EXPECT_EQ(b.bytes_read, b.file_size);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(b.palette_reserved[i], 0) << "colour table entry " << i;
  }
  for (uint8_t pad : b.padding) {
    EXPECT_EQ(pad, 0) << "row padding";
  }
}

TEST_P(BitmapStorage, NoDrawnPixelUsesAColourTableEntryThatIsPureBlackBesideEntryZero) {
  const Stored& s = GetParam();
  const BitmapFile b = read_bitmap(s.folder, s.resource);
  for (size_t i = 0; i < b.indices.size(); ++i) {
    uint8_t index = b.indices[i];
    if (index != 0) {
      ASSERT_FALSE(b.palette[index] == pure_black)
          << "pixel " << i % s.width << ", " << i / s.width << " uses entry " << int{index};
    } else {
      ASSERT_EQ(b.palette[0], pure_black) << "entry 0 is the see-through colour";
    }
  }
}

std::string name_of(const testing::TestParamInfo<Stored>& info) {
  char text[64];
  std::snprintf(text, sizeof text, "%s_%04x", info.param.folder, info.param.resource);
  return text;
}

INSTANTIATE_TEST_SUITE_P(EveryBitmap, BitmapStorage, testing::ValuesIn(every_bitmap), name_of);

}  // namespace

// Every bitmap of every gauge: its file exists under its resource number
// and is stored as the host and the resource compiler expect.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "art_registry.h"
#include "bitmap_file.h"
#include "resource_lines.h"

namespace {

struct Stored {
  const char* folder;
  unsigned resource;
  int width, height;
  friend std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << s.folder << " 0x" << std::hex << s.resource << std::dec;
  }
};

// Every bitmap of every gauge's art table: the files the generator wrote for them.
std::vector<Stored> every_bitmap() {
  std::vector<Stored> all;
  for (const art::NamedGaugeArt& gauge : art::all_gauge_art) {
    for (const art::BitmapArt& bitmap : gauge.art->bitmaps) {
      all.push_back({gauge.name, bitmap.resource, bitmap.width, bitmap.height});
    }
  }
  return all;
}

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

INSTANTIATE_TEST_SUITE_P(EveryBitmap, BitmapStorage, testing::ValuesIn(every_bitmap()), name_of);

// The resource lines: decimal numbers for the resource compiler, the file
// named by the number in hex, in the table's order. A fault here puts the
// wrong picture under a number, or none.
TEST(BitmapResourceLines, NameEachBitmapByItsNumberAndFile) {
  const art::BitmapArt bitmaps[] = {
      {.resource = 0x00FF, .width = 1, .height = 1, .draw = nullptr},
      {.resource = 0x4103, .width = 1, .height = 1, .draw = nullptr},
  };
  const art::GaugeArt gauge{.bitmaps = bitmaps};
  const std::string lines = art::bitmap_resource_lines(gauge);
  EXPECT_NE(lines.find("\n255 BITMAP \"00ff.bmp\"  // 0x00FF\n16643 BITMAP \"4103.bmp\"  // 0x4103\n"),
            std::string::npos)
      << lines;
}

// What the generator wrote beside each gauge's bitmaps is what its table says.
TEST(BitmapResourceLines, EachGaugeFolderHoldsTheLinesOfItsTable) {
  for (const art::NamedGaugeArt& gauge : art::all_gauge_art) {
    const std::string path = std::string(GAUGE_ART_OUT) + "/" + gauge.name + "/bitmaps.rc";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << path;
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, art::bitmap_resource_lines(*gauge.art)) << path;
  }
}

}  // namespace

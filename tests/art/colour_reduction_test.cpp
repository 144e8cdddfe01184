// The drawing core keeps the see-through rule: pure black only where nothing
// is drawn, designed colours kept exactly, and the file layout of a bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "bmp_file.h"
#include "draft.h"

namespace {

using art::Draft;
using art::Rgb;

TEST(ColourReduction, DrawnBlackBecomesAnOpaqueColourAndUndrawnStaysPureBlack) {
  Draft p(4, 2);
  p.fill_box({0, 0, 1, 0}, Rgb{0, 0, 0});   // drawn, but in black
  p.fill_box({2, 0, 2, 0}, Rgb{1, 1, 1});   // drawn near-black
  p.fill_box({0, 1, 0, 1}, Rgb{200, 10, 10});
  const art::IndexedImage image = art::quantise(p);
  EXPECT_EQ(image.palette[0], (Rgb{0, 0, 0}));
  for (int x : {0, 1, 2}) {
    EXPECT_NE(image.indices[x], 0) << "drawn pixel " << x << " became see-through";
    EXPECT_FALSE(image.at(x, 0) == (Rgb{0, 0, 0})) << "drawn pixel " << x << " became pure black";
  }
  EXPECT_EQ(image.indices[3], 0) << "undrawn pixel";
  for (int x = 1; x < 4; ++x) {
    EXPECT_EQ(image.indices[4 + x], 0) << "undrawn pixel " << x << " of row 1";
  }
}

TEST(ColourReduction, EdgeAgainstSeeThroughIsHardWithoutDarkFringe) {
  Draft p(8, 1);
  cairo_rectangle(p.cr(), 0, 0, 3.6, 1);  // pixel 3 is 60 % covered, pixel 4 not at all
  p.set_colour(Rgb{250, 250, 250});
  cairo_fill(p.cr());
  const art::IndexedImage image = art::quantise(p);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(image.at(x, 0), (Rgb{250, 250, 250})) << "pixel " << x;
  }
  for (int x = 4; x < 8; ++x) {
    EXPECT_EQ(image.indices[x], 0) << "pixel " << x;
  }
}

TEST(ColourReduction, DesignedColoursSurviveExactlyBesideManyOthers) {
  Draft p(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) p.set_pixel(x, y, Rgb{uint8_t(x * 4), uint8_t(y * 4), uint8_t(128 + x)});
  const Rgb named{33, 33, 49};
  p.set_pixel(5, 5, named);
  p.palette().add(named);
  const art::IndexedImage image = art::quantise(p);
  EXPECT_EQ(image.at(5, 5), named);
  for (int i = 1; i < 256; ++i)
    if (image.palette[i] == (Rgb{0, 0, 0}))
      for (uint8_t index : image.indices) {
        ASSERT_NE(index, i) << "a used entry " << i << " is pure black";
      }
}

TEST(ColourReduction, ReservedBlackCannotBeDesigned) {
  art::PaletteDesign design;
  EXPECT_THROW(design.add(Rgb{0, 0, 0}), std::invalid_argument);
}

TEST(BitmapEncoding, ThreeByTwoImageFieldByField) {
  art::IndexedImage image{.width = 3, .height = 2, .palette = {}, .indices = {1, 2, 3, 4, 5, 6}};
  image.palette[1] = {0x10, 0x20, 0x30};
  const std::vector<uint8_t> bytes = art::encode_bmp(image);
  // 14 + 40 bytes of headers and 256 * 4 of colour table make 1078.
  ASSERT_EQ(bytes.size(), 1078u + 8u);
  // Bytes are joined lowest first: 3E 04 00 00 reads as 1086. The top byte is made unsigned before
  // its shift, which keeps it out of a sign bit.
  auto u32 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24; };
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(u32(2), 1086u) << "file size";
  EXPECT_EQ(u32(10), 1078u) << "pixel offset";
  EXPECT_EQ(u32(14), 40u) << "information header size";
  EXPECT_EQ(u32(18), 3u) << "width";
  EXPECT_EQ(u32(22), 2u) << "height, positive";
  EXPECT_EQ(bytes[26] | bytes[27] << 8, 1) << "planes";
  EXPECT_EQ(bytes[28] | bytes[29] << 8, 8) << "bits per pixel";
  EXPECT_EQ(u32(30), 0u) << "BI_RGB";
  EXPECT_EQ(u32(34), 8u) << "image size: two rows of 3 bytes padded to 4";
  EXPECT_EQ(u32(46), 256u) << "colours used";
  // The table starts at 54 and an entry takes 4 bytes, so entry 1 is at 58.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 58, bytes.begin() + 62), (std::vector<uint8_t>{0x30, 0x20, 0x10, 0}))
      << "entry 1 as blue, green, red, 0";
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1078, bytes.end()), (std::vector<uint8_t>{4, 5, 6, 0, 1, 2, 3, 0}))
      << "bottom row first, each padded";
}

}  // namespace

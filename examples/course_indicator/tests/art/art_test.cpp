// The course indicator's bitmaps as the generator wrote them: the flag
// window's three states share one frame, differ in what shows inside it and
// letter it in white (anti-aliased); the needle is white along its centre row from the
// pivot at (0, 2) to its point, and nothing shows beyond the point.
#include <gtest/gtest.h>

#include "bitmap_file.h"
#include "bitmaps.h"

namespace {

constexpr const char* folder = GAUGE_ART_FOLDER;
constexpr Colour white{255, 255, 255};
constexpr Colour frame{70, 70, 76};

// The lettering's pixels: white and the light steps of its ramp toward the
// background, inside the frame.
int letter_pixels(const BitmapFile& b) {
  int count = 0;
  for (int y = 1; y < b.height - 1; ++y)
    for (int x = 1; x < b.width - 1; ++x) {
      const Colour c = b.at(x, y);
      count += c.r >= 180 && c.g >= 180 && c.b >= 180;
    }
  return count;
}

TEST(CourseIndicatorFlag, EveryStateHasTheFrameAndWhiteLetters) {
  for (uint32_t state : {0u, 1u, 2u}) {
    const BitmapFile b = read_bitmap(folder, icon_state_bitmap(kFlagBitmap, state));
    ASSERT_EQ(b.width, 36) << "state " << state;
    ASSERT_EQ(b.height, 16) << "state " << state;
    for (int x = 0; x < 36; ++x) {
      EXPECT_EQ(b.at(x, 0), frame) << "state " << state << ", top edge " << x;
      EXPECT_EQ(b.at(x, 15), frame) << "state " << state << ", bottom edge " << x;
    }
    EXPECT_GT(letter_pixels(b), 15) << "state " << state << " has no lettering";
  }
}

TEST(CourseIndicatorFlag, TheStatesDifferInside) {
  const BitmapFile off = read_bitmap(folder, icon_state_bitmap(kFlagBitmap, 0));
  const BitmapFile to = read_bitmap(folder, icon_state_bitmap(kFlagBitmap, 1));
  const BitmapFile from = read_bitmap(folder, icon_state_bitmap(kFlagBitmap, 2));
  EXPECT_NE(off.indices, to.indices);
  EXPECT_NE(to.indices, from.indices);
  EXPECT_NE(off.at(2, 2), to.at(2, 2)) << "OFF shows on its own background";
}

TEST(CourseIndicatorNeedle, WhiteFromThePivotToThePointThenNothing) {
  const BitmapFile b = read_bitmap(folder, kNeedleBitmap);
  ASSERT_EQ(b.width, 126);
  ASSERT_EQ(b.height, 5);
  for (int x = 0; x < 126; ++x) EXPECT_EQ(b.at(x, 2), white) << "centre row at " << x;
  for (int y : {0, 1, 3, 4}) EXPECT_TRUE(b.see_through(125, y)) << "beside the point at row " << y;
}

}  // namespace

// The fuel flow indicator's bitmaps: the face whose tick ends are the needles'
// scale-table points, the needle the host turns about (0, 6), and the centre
// cover that repeats the face's band and oval over the needles' inner ends.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "bitmap_file.h"
#include "bitmaps.h"

namespace {

constexpr const char* folder = GAUGE_ART_FOLDER;
constexpr Colour band{32, 32, 24};
constexpr Colour green{164, 213, 123};
constexpr int cover_x = 103, cover_y = 24;

bool whitish(Colour c) { return c.r >= 200 && c.g >= 200 && c.b >= 200; }

class FuelFace : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    face = new BitmapFile(read_bitmap(folder, kFuelFlowFaceBitmap));
    cover = new BitmapFile(read_bitmap(folder, kCentreCoverBitmap));
  }
  static void TearDownTestSuite() {
    delete face;
    delete cover;
  }
  static Colour dial() { return face->at(100, 120); }
  static BitmapFile* face;
  static BitmapFile* cover;
};
BitmapFile* FuelFace::face = nullptr;
BitmapFile* FuelFace::cover = nullptr;

TEST_F(FuelFace, RingReachesTheEdgesCornersPureBlack) {
  for (const auto& [x, y] : {std::pair{150, 0}, {0, 150}, {301, 151}, {151, 301}})
    EXPECT_FALSE(face->see_through(x, y)) << "ring at the edge " << x << ", " << y;
  for (const auto& [x, y] : {std::pair{0, 0}, {301, 0}, {0, 301}, {301, 301}, {40, 2}, {2, 260}})
    EXPECT_TRUE(face->see_through(x, y)) << "corner pixel " << x << ", " << y;
  const std::pair<double, double> screws[] = {{12.5, 12.5}, {289.5, 12.5}, {12.5, 289.5}, {289.5, 289.5}};
  for (const auto& [x, y] : screws)
    EXPECT_FALSE(face->see_through(static_cast<int>(x), static_cast<int>(y))) << "screw at " << x << ", " << y;
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      const double d = std::hypot(x + 0.5 - 151, y + 0.5 - 151);
      bool on_screw = false;
      for (const auto& [sx, sy] : screws) on_screw |= std::hypot(x + 0.5 - sx, y + 0.5 - sy) < 9;
      if (d <= 150) {
        ASSERT_FALSE(face->see_through(x, y)) << "ring or dial pixel " << x << ", " << y;
      }
      if (d >= 151.5 && !on_screw) {
        ASSERT_TRUE(face->see_through(x, y)) << "corner pixel " << x << ", " << y;
      }
    }
}

TEST_F(FuelFace, NearBlackBandDownTheMiddle) {
  for (int y : {24, 60, 240, 280})
    for (int x = 132; x <= 161; ++x) {
      ASSERT_EQ(face->at(x, y), band) << x << ", " << y;
    }
  for (int y : {60, 240}) {
    EXPECT_FALSE(face->at(131, y) == band) << "left of the band, row " << y;
    EXPECT_FALSE(face->at(162, y) == band) << "right of the band, row " << y;
  }
}

struct Lettering {
  const char* what;
  Box box;
  bool on_band;  // on the oval rather than on the dial
  friend std::ostream& operator<<(std::ostream& out, const Lettering& l) { return out << l.what; }
};

class FuelLettering : public FuelFace, public testing::WithParamInterface<Lettering> {};

TEST_P(FuelLettering, WhiteInkFillsExactlyItsBox) {
  const Lettering& l = GetParam();
  const Box window{l.box.x0 - 3, l.box.y0 - 3, l.box.x1 + 3, l.box.y1 + 3};
  const Box got = ink_box(*face, window, l.on_band ? band : dial());
  EXPECT_EQ(got, l.box) << l.what << ": expected " << describe(l.box) << ", got " << describe(got);
  // Full white reaches to within a pixel of every edge: the lettering fills its box.
  const Box solid = solid_box(*face, window, Colour{255, 255, 255});
  EXPECT_EQ(solid, inside_by_one(l.box)) << l.what << " in full white: expected " << describe(inside_by_one(l.box))
                                         << ", got " << describe(solid);
}

INSTANTIATE_TEST_SUITE_P(FaceLetters, FuelLettering,
                         testing::Values(Lettering{"GAL over HR", {133, 137, 163, 169}, true},
                                         Lettering{"F", {101, 50, 111, 63}, false},
                                         Lettering{"R", {184, 50, 194, 63}, false}));

struct TickEnd {
  const char* scale;
  int pivot_x, pivot_y;
  int x, y;  // the scale-table point
  double value;
  friend std::ostream& operator<<(std::ostream& out, const TickEnd& t) {
    return out << t.scale << " " << t.value << " at " << t.x << ", " << t.y;
  }
};

class FuelTick : public FuelFace, public testing::WithParamInterface<TickEnd> {};

TEST_P(FuelTick, TickEndsAtTheTablePoint) {
  const TickEnd& t = GetParam();
  const double dx = t.x - t.pivot_x, dy = t.y - t.pivot_y, r = std::hypot(dx, dy);
  EXPECT_TRUE(whitish(face->at(t.x, t.y))) << t.scale << " " << t.value << ": tick end at " << t.x << ", " << t.y
                                           << " got " << describe(face->at(t.x, t.y));
  const int inner_x = static_cast<int>(std::lround(t.x - 4 * dx / r));
  const int inner_y = static_cast<int>(std::lround(t.y - 4 * dy / r));
  EXPECT_TRUE(whitish(face->at(inner_x, inner_y))) << t.scale << " " << t.value << ": tick body at " << inner_x
                                                   << ", " << inner_y;
  const int beyond_x = static_cast<int>(std::lround(t.x + 3 * dx / r));
  const int beyond_y = static_cast<int>(std::lround(t.y + 3 * dy / r));
  EXPECT_FALSE(whitish(face->at(beyond_x, beyond_y)))
      << t.scale << " " << t.value << ": nothing white beyond the end, at " << beyond_x << ", " << beyond_y;
}

INSTANTIATE_TEST_SUITE_P(
    BothScales, FuelTick,
    testing::Values(TickEnd{"front", 132, 152, 85, 235, 0}, TickEnd{"front", 132, 152, 75, 227, 5},
                    TickEnd{"front", 132, 152, 57, 204, 10}, TickEnd{"front", 132, 152, 44, 150, 15},
                    TickEnd{"front", 132, 152, 73, 84, 20}, TickEnd{"front", 132, 152, 86, 73, 22},
                    TickEnd{"rear", 166, 152, 211, 75, 22}, TickEnd{"rear", 166, 152, 225, 86, 20},
                    TickEnd{"rear", 166, 152, 254, 151, 15}, TickEnd{"rear", 166, 152, 240, 206, 10},
                    TickEnd{"rear", 166, 152, 222, 229, 5}, TickEnd{"rear", 166, 152, 213, 235, 0}));

TEST_F(FuelFace, GreenBandOutsideTheTicksFromZeroToFifteenOnly) {
  // Just outside the 10 ticks lies the band; outside 20 the dial.
  auto beyond = [](int pivot_x, int x, int y) {
    const double dx = x - pivot_x, dy = y - 152, r = std::hypot(dx, dy);
    return face->at(static_cast<int>(std::lround(x + 4 * dx / r)), static_cast<int>(std::lround(y + 4 * dy / r)));
  };
  EXPECT_EQ(beyond(132, 57, 204), green) << "front, beyond 10";
  EXPECT_EQ(beyond(166, 240, 206), green) << "rear, beyond 10";
  EXPECT_FALSE(face->at(70, 80) == green) << "front, beyond 20";
  EXPECT_FALSE(face->at(228, 82) == green) << "rear, beyond 20";
  int front = 0, rear = 0;
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x)
      if (face->at(x, y) == green) (x < 151 ? front : rear) += 1;
  EXPECT_GT(front, 250) << "front band in (164, 213, 123)";
  EXPECT_GT(rear, 250) << "rear band in (164, 213, 123)";
}

TEST_F(FuelFace, CoverRepeatsTheFaceWhereverItIsDrawn) {
  for (int y = 0; y < 257; ++y)
    for (int x = 0; x < 89; ++x)
      if (!cover->see_through(x, y)) {
        ASSERT_EQ(cover->at(x, y), face->at(cover_x + x, cover_y + y))
            << "cover " << x << ", " << y << ": " << describe(cover->at(x, y)) << " against face "
            << describe(face->at(cover_x + x, cover_y + y));
      }
}

TEST_F(FuelFace, CoverIsTheBandWideningIntoTheOval) {
  for (int y = 0; y < 257; ++y) {
    const Box row = ink_box(*cover, {0, y, 88, y}, pure_black);
    ASSERT_LE(row.x0, 29) << "band on row " << y << ": " << describe(row);
    ASSERT_GE(row.x1, 58) << "band on row " << y << ": " << describe(row);
    for (int x = row.x0; x <= row.x1; ++x) {
      ASSERT_FALSE(cover->see_through(x, y)) << "hole at " << x << ", " << y;
    }
    if (y < 82 || y > 176) {
      EXPECT_EQ(row, (Box{29, y, 58, y})) << "only the band on row " << y;
    }
    if (y >= 122 && y <= 137) {
      EXPECT_EQ(row, (Box{0, y, 88, y})) << "full width on row " << y;
    }
  }
  for (int y = 0; y < 257; y += 8)
    for (int x = 29; x <= 58; ++x)
      if (y < 100 || y > 160) {
        ASSERT_EQ(cover->at(x, y), band) << x << ", " << y;
      }
  // Both pivots lie under the oval.
  EXPECT_FALSE(cover->see_through(132 - cover_x, 152 - cover_y));
  EXPECT_FALSE(cover->see_through(166 - cover_x, 152 - cover_y));
}

TEST(FuelNeedle, WhiteOnPureBlackWithItsExactOutline) {
  const BitmapFile needle = read_bitmap(folder, kFuelFlowNeedleBitmap);
  for (int x = 0; x < 78; ++x) {
    const Box column = ink_box(needle, {x, 0, x, 12}, pure_black);
    ASSERT_LE(column.y0, column.y1) << "column " << x << " is empty";
    EXPECT_EQ(column.y0 + column.y1, 12) << "column " << x << " symmetric about row 6: " << describe(column);
    for (int y = 0; y < 13; ++y) {
      const bool inside = y >= column.y0 && y <= column.y1;
      ASSERT_EQ(needle.see_through(x, y), !inside) << x << ", " << y;
      if (inside) {
        ASSERT_TRUE(whitish(needle.at(x, y))) << describe(needle.at(x, y)) << " at " << x << ", " << y;
      }
      ASSERT_EQ(needle.at(x, y), needle.at(x, 12 - y)) << "mirror of " << x << ", " << y;
    }
    const int half = column.y1 - 6;
    if (x <= 6) {
      EXPECT_EQ(half, x) << "widening from the point at column 0";
    }
    if (x >= 6 && x <= 11) {
      EXPECT_EQ(half, 6) << "full 13 rows at column " << x;
    }
    if (x > 11) {
      EXPECT_LE(half, 6 - (x - 11) / 11) << "tapering at column " << x;
    }
  }
  EXPECT_EQ(ink_box(needle, {77, 0, 77, 12}, pure_black), (Box{77, 6, 77, 6})) << "one-pixel tip";
  int last = 7;
  for (int x = 11; x < 78; ++x) {
    const int half = ink_box(needle, {x, 0, x, 12}, pure_black).y1 - 6;
    EXPECT_LE(half, last) << "no widening toward the tip at column " << x;
    last = half;
  }
}

}  // namespace

// The navigation indicator's bitmaps hold what the gauge's records and the
// other bitmaps rely on: the dial's cross of dots, the index, the labels and
// the knob on the face; the card's see-through centre and its marks; the bars;
// each icon state's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "bitmap_file.h"
#include "bitmaps.h"

namespace {

constexpr const char* folder = GAUGE_ART_FOLDER;
constexpr Colour dial{16, 19, 30};
constexpr Colour white{255, 255, 255};
constexpr Colour grey{192, 192, 192};
constexpr Colour near_black{1, 2, 3};

bool bright(Colour c) { return c.r + c.g + c.b > 3 * 150; }
bool yellow(Colour c) { return c.r > 200 && c.g > 150 && c.b < 100; }
double centre_distance(int x, int y, double cx, double cy) { return std::hypot(x + 0.5 - cx, y + 0.5 - cy); }

// --- the face ---------------------------------------------------------------------

class NavFace : public testing::Test {
 protected:
  static void SetUpTestSuite() { face = new BitmapFile(read_bitmap(folder, kNavFaceBitmap)); }
  static void TearDownTestSuite() { delete face; }
  static BitmapFile* face;
};
BitmapFile* NavFace::face = nullptr;

TEST_F(NavFace, DialIsDrawnAndItsSurroundIsPureBlackOutsideScrewsAndKnob) {
  struct Disc {
    double x, y, r;
  };
  const Disc drawn_outside_dial[] = {{13.5, 13.5, 10}, {288.5, 13.5, 10}, {288.5, 288.5, 10}, {37, 267.5, 32}};
  for (int y = 0; y < 302; ++y)
    for (int x = 0; x < 302; ++x) {
      const double d = centre_distance(x, y, 150.5, 150.5);
      bool near_part = false;
      for (const Disc& p : drawn_outside_dial) near_part |= centre_distance(x, y, p.x, p.y) <= p.r;
      if (d <= 148.0) {
        ASSERT_FALSE(face->see_through(x, y)) << "dial pixel " << x << ", " << y;
      }
      if (d >= 150.0 && !near_part) {
        ASSERT_EQ(face->at(x, y), pure_black) << "surround pixel " << x << ", " << y << " got "
                                              << describe(face->at(x, y));
      }
    }
}

TEST_F(NavFace, ScrewHeadsInThreeCorners) {
  const int screws[][2] = {{13, 13}, {288, 13}, {288, 288}};
  for (const auto& s : screws) {
    EXPECT_FALSE(face->see_through(s[0], s[1])) << s[0] << ", " << s[1];
  }
}

TEST_F(NavFace, DotsFiveAcrossCentredOnTheRowAndTheColumn) {
  struct Dot {
    int x, y;
  };
  std::vector<Dot> dots;
  for (int x : {89, 101, 113, 125, 137, 162, 174, 186, 198, 210}) dots.push_back({x, 150});
  for (int y : {90, 102, 114, 126, 138, 163, 175, 187, 199, 211}) dots.push_back({150, y});
  for (const Dot& d : dots) {
    EXPECT_EQ(face->at(d.x, d.y), white) << "dot centre " << d.x << ", " << d.y;
    const Box expected{d.x - 2, d.y - 2, d.x + 2, d.y + 2};
    const Box got = ink_box(*face, {d.x - 3, d.y - 3, d.x + 3, d.y + 3}, dial);
    EXPECT_EQ(got, expected) << "dot at " << d.x << ", " << d.y << ": expected " << describe(expected)
                             << ", got " << describe(got);
  }
}

TEST_F(NavFace, CentreRingOfRadiusSeven) {
  for (int a = 0; a < 360; a += 15) {
    const double t = a * std::numbers::pi / 180;
    const int x = static_cast<int>(std::floor(150.5 + 7 * std::cos(t)));
    const int y = static_cast<int>(std::floor(150.5 + 7 * std::sin(t)));
    EXPECT_TRUE(bright(face->at(x, y))) << "ring at " << a << " degrees, pixel " << x << ", " << y;
  }
  EXPECT_EQ(face->at(150, 150), dial) << "inside the ring";
}

struct TriangleRow {
  int y;
  int x0, x1;  // x0 > x1: nothing of the triangle on this row
  friend std::ostream& operator<<(std::ostream& out, const TriangleRow& r) { return out << "row " << r.y; }
};

class NavIndex : public NavFace, public testing::WithParamInterface<TriangleRow> {};

TEST_P(NavIndex, RowOfTheIndexTriangles) {
  const TriangleRow& row = GetParam();
  const Box got = ink_box(*face, {130, row.y, 170, row.y}, dial);
  EXPECT_EQ(got.x0, row.x0) << "row " << row.y << ": got " << describe(got);
  EXPECT_EQ(got.x1, row.x1) << "row " << row.y << ": got " << describe(got);
  if (row.x1 - row.x0 >= 4) {
    EXPECT_TRUE(yellow(face->at(150, row.y))) << describe(face->at(150, row.y));
  }
}

INSTANTIATE_TEST_SUITE_P(TopApexAndBase, NavIndex,
                         testing::Values(TriangleRow{55, 171, 129}, TriangleRow{56, 150, 150},
                                         TriangleRow{74, 141, 159}, TriangleRow{75, 171, 129},
                                         TriangleRow{235, 171, 129}, TriangleRow{236, 145, 155},
                                         TriangleRow{245, 150, 150}, TriangleRow{246, 171, 129}));

TEST_F(NavFace, IndexTrianglesAreSymmetricAboutColumn150) {
  for (int y : {60, 65, 70, 74, 238, 241, 244}) {
    const Box got = ink_box(*face, {130, y, 170, y}, dial);
    EXPECT_EQ(got.x0 + got.x1, 300) << "row " << y << ": " << describe(got);
  }
}

struct Label {
  const char* text;
  Box box;
  friend std::ostream& operator<<(std::ostream& out, const Label& l) { return out << l.text; }
};

class NavLabel : public NavFace, public testing::WithParamInterface<Label> {};

TEST_P(NavLabel, LightGreyLetteringFillsItsBox) {
  const Label& l = GetParam();
  const Box got = ink_box(*face, {l.box.x0 - 3, l.box.y0 - 3, l.box.x1 + 3, l.box.y1 + 3}, dial);
  EXPECT_EQ(got, l.box) << l.text << ": expected " << describe(l.box) << ", got " << describe(got);
  int grey_pixels = 0;
  for (int y = l.box.y0; y <= l.box.y1; ++y)
    for (int x = l.box.x0; x <= l.box.x1; ++x) grey_pixels += face->at(x, y) == grey;
  // Small letters: only where a stroke covers whole pixels is it pure grey.
  EXPECT_GE(grey_pixels, 2) << l.text << " in light grey (192, 192, 192)";
}

INSTANTIATE_TEST_SUITE_P(ToBcFr, NavLabel,
                         testing::Values(Label{"TO", {183, 87, 194, 94}}, Label{"BC", {98, 207, 110, 214}},
                                         Label{"FR", {183, 208, 194, 215}}));

TEST_F(NavFace, KnobFillsItsAreaAndCarriesYellowLetters) {
  const int knob_edge[][2] = {{7, 265}, {63, 265}, {35, 238}, {35, 292}, {35, 265}};
  for (const auto& p : knob_edge) {
    const Colour c = face->at(p[0], p[1]);
    EXPECT_FALSE(c == dial || c == pure_black) << p[0] << ", " << p[1] << " got " << describe(c);
  }
  int yellow_pixels = 0;
  for (int y = 255; y <= 275; ++y)
    for (int x = 20; x <= 50; ++x) yellow_pixels += yellow(face->at(x, y));
  EXPECT_GT(yellow_pixels, 15) << "the letters OBS";
}

// --- the compass card ---------------------------------------------------------

class NavCard : public testing::Test {
 protected:
  static void SetUpTestSuite() { card = new BitmapFile(read_bitmap(folder, kCourseCardBitmap)); }
  static void TearDownTestSuite() { delete card; }
  static BitmapFile* card;

  // Pixel at radius r, clockwise angle a (degrees) from the top, about the centre.
  static Colour polar(double a, double r) {
    const double t = a * std::numbers::pi / 180;
    return card->at(static_cast<int>(std::floor(128 + r * std::sin(t))),
                    static_cast<int>(std::floor(128 - r * std::cos(t))));
  }
};
BitmapFile* NavCard::card = nullptr;

TEST_F(NavCard, PureBlackInsideRadius92AndInTheCornersRingBetween) {
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const double d = centre_distance(x, y, 128, 128);
      if (d <= 91.5 || d >= 128.5) {
        ASSERT_TRUE(card->see_through(x, y)) << x << ", " << y << " got " << describe(card->at(x, y));
      }
      if (d >= 92.5 && d <= 127.5) {
        ASSERT_FALSE(card->see_through(x, y)) << "ring pixel " << x << ", " << y;
      }
    }
}

TEST_F(NavCard, SeventyTwoTicksLongerAtEveryTenDegrees) {
  for (int tick = 0; tick < 72; ++tick) {
    const double a = tick * 5.0;
    EXPECT_TRUE(bright(polar(a, 123.5))) << "tick at " << a << " degrees: " << describe(polar(a, 123.5));
    EXPECT_FALSE(bright(polar(a + 2.5, 123.5))) << "between ticks at " << a + 2.5 << " degrees";
    EXPECT_EQ(bright(polar(a, 115.5)), tick % 2 == 0) << "at " << a << " degrees, radius 115.5";
  }
}

TEST_F(NavCard, TwelveLabelsWithNAtTheTop) {
  for (int i = 0; i < 12; ++i) {
    int lit = 0;
    for (double r = 98; r <= 108; r += 1)
      for (double da = -3; da <= 3; da += 1) lit += bright(polar(i * 30 + da, r));
    EXPECT_GT(lit, 8) << "label at " << i * 30 << " degrees";
    EXPECT_FALSE(bright(polar(i * 30 + 15, 103))) << "between labels at " << i * 30 + 15 << " degrees";
  }
  // "N" upright at the top: two stems and the diagonal cross its middle row.
  const Box n = ink_box(*card, {110, 18, 146, 32}, card->at(128, 33));
  EXPECT_LE(std::abs(n.x0 + n.x1 - 255), 2) << "N centred on the top: " << describe(n);
  int runs = 0;
  const int middle = (n.y0 + n.y1) / 2;
  for (int x = n.x0; x <= n.x1; ++x) runs += bright(card->at(x, middle)) && !bright(card->at(x - 1, middle));
  EXPECT_EQ(runs, 3) << "strokes across the middle row of the top label";
}

// --- bars and icons -------------------------------------------------------------------

TEST(NavBars, CourseBarWhiteCoreGreyEdgesTopThreeRowsPureBlack) {
  const BitmapFile bar = read_bitmap(folder, kCourseBarBitmap);
  for (int y = 0; y < 135; ++y)
    for (int x = 0; x < 5; ++x) {
      const Colour expected = y < 3 ? pure_black : (x == 0 || x == 4) ? grey : white;
      ASSERT_EQ(bar.at(x, y), expected) << x << ", " << y << ": got " << describe(bar.at(x, y));
    }
}

TEST(NavBars, GlideSlopeBarThreeWhiteRowsBetweenGreyRows) {
  const BitmapFile bar = read_bitmap(folder, kGlideSlopeBarBitmap);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 135; ++x) {
      const Colour expected = (y == 0 || y == 4) ? grey : white;
      ASSERT_EQ(bar.at(x, y), expected) << x << ", " << y << ": got " << describe(bar.at(x, y));
    }
}

// A flat picture: a one-pixel frame in one colour around another.
struct FramedIcon {
  unsigned resource;
  Colour frame, inside;
  friend std::ostream& operator<<(std::ostream& out, const FramedIcon& i) {
    return out << "0x" << std::hex << i.resource << std::dec;
  }
};

class NavFlatIcon : public testing::TestWithParam<FramedIcon> {};

TEST_P(NavFlatIcon, ExactlyItsFrameAndFill) {
  const FramedIcon& icon = GetParam();
  const BitmapFile b = read_bitmap(folder, icon.resource);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1;
      const Colour expected = edge ? icon.frame : icon.inside;
      ASSERT_EQ(b.at(x, y), expected) << std::hex << icon.resource << std::dec << " at " << x << ", " << y
                                      << ": got " << describe(b.at(x, y));
    }
}

INSTANTIATE_TEST_SUITE_P(BlankStates, NavFlatIcon,
                         testing::Values(FramedIcon{kToIconBitmap, near_black, near_black},
                                         FramedIcon{kFromIconBitmap, near_black, near_black},
                                         FramedIcon{icon_state_bitmap(kGsFlagBitmap, 1), {32, 32, 32}, {32, 32, 41}},
                                         FramedIcon{kNavFlagBitmap, {20, 45, 20}, {0, 0, 51}}));

struct Triangle {
  unsigned resource;
  bool points_up;
  friend std::ostream& operator<<(std::ostream& out, const Triangle& t) {
    return out << "0x" << std::hex << t.resource << std::dec;
  }
};

class NavTriangle : public testing::TestWithParam<Triangle> {};

TEST_P(NavTriangle, WhiteTriangleOnPureBlackBaseAlongItsEdgeRow) {
  const Triangle& t = GetParam();
  const BitmapFile b = read_bitmap(folder, t.resource);
  int last_width = 0;
  for (int step = 0; step < 23; ++step) {  // from the apex row toward the base row
    const int y = t.points_up ? step : 22 - step;
    int x0 = 31, x1 = -1;
    for (int x = 0; x < 31; ++x) {
      const Colour c = b.at(x, y);
      ASSERT_TRUE(c == white || c == pure_black) << x << ", " << y << ": got " << describe(c);
      if (c == white) x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
    ASSERT_LE(x0, x1) << "row " << y << " has no white";
    for (int x = x0; x <= x1; ++x) {
      ASSERT_EQ(b.at(x, y), white) << "gap in row " << y;
    }
    EXPECT_EQ(x0 + x1, 30) << "row " << y << " centred on column 15";
    EXPECT_GE(x1 - x0 + 1, last_width) << "row " << y << " widens toward the base";
    last_width = x1 - x0 + 1;
  }
  EXPECT_EQ(last_width, 31) << "the base spans the whole edge row";
}

INSTANTIATE_TEST_SUITE_P(ToAndFrom, NavTriangle,
                         testing::Values(Triangle{icon_state_bitmap(kToIconBitmap, 1), true}, Triangle{icon_state_bitmap(kFromIconBitmap, 1), false}));

TEST(NavIcons, GsFlagRedWithDarkLetters) {
  const BitmapFile b = read_bitmap(folder, kGsFlagBitmap);
  const Colour red{255, 0, 0};
  for (int x = 0; x < 28; ++x) {
    EXPECT_EQ(b.at(x, 0), red) << "top edge " << x;
  }
  for (int y = 0; y < 15; ++y) {
    EXPECT_EQ(b.at(0, y), red) << "left edge " << y;
  }
  const Box letters = ink_box(b, {0, 0, 27, 14}, red);
  EXPECT_EQ(letters, (Box{7, 3, 20, 11})) << "got " << describe(letters);
  int dark = 0;
  for (int i = 0; i < 28 * 15; ++i) dark += b.at(i % 28, i / 28).r < 100;
  EXPECT_GT(dark, 20) << "dark letter pixels";
}

TEST(NavIcons, NavFlagRedWithPurpleLettersStacked) {
  const BitmapFile b = read_bitmap(folder, icon_state_bitmap(kNavFlagBitmap, 1));
  const Colour red{255, 24, 8}, purple{51, 0, 102};
  const Box letters[] = {{2, 3, 10, 12}, {2, 15, 10, 24}, {2, 27, 10, 36}};
  for (const Box& l : letters) {
    const Box got = ink_box(b, {0, l.y0 - 1, 12, l.y1 + 1}, red);
    EXPECT_EQ(got, l) << "expected " << describe(l) << ", got " << describe(got);
    int purple_pixels = 0;
    for (int y = l.y0; y <= l.y1; ++y)
      for (int x = l.x0; x <= l.x1; ++x) purple_pixels += b.at(x, y) == purple;
    EXPECT_GE(purple_pixels, 3) << "letter at " << describe(l);
  }
  for (int y : {0, 1, 2, 13, 14, 25, 26, 37, 38})
    for (int x = 0; x < 13; ++x) {
      EXPECT_EQ(b.at(x, y), red) << x << ", " << y;
    }
}

TEST(NavIcons, LampLitAndDarkAreTheSameDiscOnPureBlack) {
  const BitmapFile lit = read_bitmap(folder, kBcLampBitmap), dark = read_bitmap(folder, icon_state_bitmap(kBcLampBitmap, 1));
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(lit.see_through(x, y), dark.see_through(x, y)) << x << ", " << y;
      if (!dark.see_through(x, y)) {
        ASSERT_EQ(dark.at(x, y), (Colour{51, 0, 0})) << x << ", " << y;
      }
      if (!lit.see_through(x, y)) {
        ASSERT_TRUE(lit.at(x, y).r > lit.at(x, y).g + 40) << "red at " << x << ", " << y;
      }
    }
  for (const auto& corner : {Box{0, 0, 0, 0}, Box{29, 0, 29, 0}, Box{0, 21, 0, 21}, Box{29, 21, 29, 21}})
    EXPECT_TRUE(lit.see_through(corner.x0, corner.y0)) << describe(corner);
  const Box disc = ink_box(dark, {0, 0, 29, 21}, pure_black);
  EXPECT_EQ(disc.x0 + disc.x1, 29) << describe(disc);
  EXPECT_EQ(disc.y0 + disc.y1, 21) << describe(disc);
  EXPECT_GE(disc.y1 - disc.y0, 19) << describe(disc);
  const Colour centre = lit.at(14, 11), rim = lit.at(14, disc.y1);
  EXPECT_GT(centre.r, 220) << "bright red centre, got " << describe(centre);
  EXPECT_LT(rim.r, centre.r - 60) << "darker red rim, got " << describe(rim);
}

}  // namespace

// The engine start panel's bitmaps: the round panel with its lettering in the
// pixel boxes the mouse areas are laid over, and the lever in its two throws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "bitmap_file.h"
#include "bitmaps.h"

namespace {

constexpr const char* folder = GAUGE_ART_FOLDER;
constexpr Colour panel{33, 33, 49};
constexpr Colour lettering{192, 192, 192};

class PanelFace : public testing::Test {
 protected:
  static void SetUpTestSuite() { face = new BitmapFile(read_bitmap(folder, kPanelFaceBitmap)); }
  static void TearDownTestSuite() { delete face; }
  static BitmapFile* face;
};
BitmapFile* PanelFace::face = nullptr;

TEST_F(PanelFace, RoundPanelSpansItsBoxCornersPureBlack) {
  const Box panel_box{10, 4, 319, 314};
  const Box got = ink_box(*face, {0, 0, 326, 316}, pure_black);
  EXPECT_EQ(got, panel_box) << "expected " << describe(panel_box) << ", got " << describe(got);
  for (const auto& [x, y] : {std::pair{0, 0}, {326, 0}, {0, 316}, {326, 316}, {30, 30}, {300, 290}})
    EXPECT_TRUE(face->see_through(x, y)) << "corner pixel " << x << ", " << y;
  // Inside the panel's outline everything is drawn; outside it nothing is.
  for (int y = 0; y < 317; ++y)
    for (int x = 0; x < 327; ++x) {
      const double d = std::hypot((x + 0.5 - 165) / 155, (y + 0.5 - 159.5) / 155.5);
      if (d < 0.995) {
        ASSERT_FALSE(face->see_through(x, y)) << "panel pixel " << x << ", " << y;
      }
      if (d > 1.005) {
        ASSERT_TRUE(face->see_through(x, y)) << "surround pixel " << x << ", " << y;
      }
    }
  EXPECT_EQ(face->at(165, 250), panel) << "the panel is dark blue-grey (33, 33, 49)";
}

struct Marking {
  const char* what;
  Box box;    // every pixel of its ink, faint edges included
  Box solid;  // the pixels in full light grey
  friend std::ostream& operator<<(std::ostream& out, const Marking& m) { return out << m.what; }
};

constexpr Marking label(const char* what, Box box) { return {what, box, inside_by_one(box)}; }

class PanelLettering : public PanelFace, public testing::WithParamInterface<Marking> {};

// On both sides of each edge: no ink beyond the box, and full-colour ink
// within a pixel of it, so the label fills its box.
TEST_P(PanelLettering, LightGreyInkFillsExactlyItsBox) {
  const Marking& m = GetParam();
  const Box window{m.box.x0 - 4, m.box.y0 - 4, m.box.x1 + 4, m.box.y1 + 4};
  const Box got = ink_box(*face, window, panel);
  EXPECT_EQ(got, m.box) << m.what << ": expected " << describe(m.box) << ", got " << describe(got);
  const Box solid = solid_box(*face, window, lettering);
  EXPECT_EQ(solid, m.solid) << m.what << " in full light grey (192, 192, 192): expected " << describe(m.solid)
                            << ", got " << describe(solid);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLabel, PanelLettering,
    testing::Values(label("ENGINE", {128, 50, 197, 63}), label("START title", {131, 72, 193, 85}),
                    label("LEFT", {70, 113, 117, 126}), label("RIGHT", {195, 113, 251, 126}),
                    label("SHUT DOWN left", {44, 135, 82, 160}), label("START left", {104, 143, 145, 152}),
                    label("SHUT DOWN right", {171, 135, 209, 160}), label("START right", {237, 143, 278, 152}),
                    Marking{"divider", {158, 103, 162, 164}, {159, 103, 161, 164}}));

TEST_F(PanelFace, ShutDownIsTwoLines) {
  for (const Box& label : {Box{44, 135, 82, 160}, Box{171, 135, 209, 160}}) {
    bool blank_row = false;
    for (int y = label.y0 + 8; y <= label.y1 - 8; ++y)
      blank_row |= ink_box(*face, {label.x0, y, label.x1, y}, panel).x0 > label.x1;
    EXPECT_TRUE(blank_row) << "a gap between SHUT and DOWN in " << describe(label);
  }
}

TEST_F(PanelFace, TwoDarkScrewHoles) {
  for (const auto& [x, y] : {std::pair{54, 175}, {261, 175}}) {
    const Colour c = face->at(x, y);
    EXPECT_FALSE(c == pure_black) << x << ", " << y;
    EXPECT_LT(c.r + c.g + c.b, panel.r + panel.g + panel.b) << "darker than the panel at " << x << ", " << y
                                                            << ": " << describe(c);
  }
}

// --- the lever -----------------------------------------------------------------------

TEST(PanelLever, ThrownRightIsThrownLeftMirrored) {
  const BitmapFile left = read_bitmap(folder, kLeverBitmap);
  const BitmapFile right = read_bitmap(folder, icon_state_bitmap(kLeverBitmap, 1));
  for (int y = 0; y < 88; ++y)
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(right.at(x, y), left.at(79 - x, y))
          << "thrown right at " << x << ", " << y << " against thrown left at " << 79 - x << ", " << y;
}

TEST(PanelLever, GreyLeverOnPureBlackKnobUpperLeftShaftToLowerRight) {
  const BitmapFile lever = read_bitmap(folder, kLeverBitmap);
  for (const auto& [x, y] : {std::pair{0, 0}, {79, 0}, {0, 87}, {79, 87}})
    EXPECT_TRUE(lever.see_through(x, y)) << "corner " << x << ", " << y;
  long top_x = 0, top_n = 0, bottom_x = 0, bottom_n = 0;
  for (int y = 0; y < 88; ++y)
    for (int x = 0; x < 80; ++x) {
      if (lever.see_through(x, y)) continue;
      const Colour c = lever.at(x, y);
      ASSERT_LE(std::abs(c.r - c.g) + std::abs(c.g - c.b), 24) << "grey at " << x << ", " << y << ": "
                                                               << describe(c);
      (y < 30 ? top_x : bottom_x) += x;
      (y < 30 ? top_n : bottom_n) += 1;
    }
  ASSERT_GT(top_n, 0);
  ASSERT_GT(bottom_n, 0);
  EXPECT_LT(top_x / top_n, 30) << "knob at the upper left";
  EXPECT_GT(bottom_x / bottom_n, top_x / top_n + 10) << "shaft running down to the right";
}

}  // namespace

// The dial pieces of the art kit, drawn on a test dial: a band between two
// values lies where the needle would point at them, and the figures stand
// at their marks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dial_parts.h"

namespace {

using art::Draft;
using art::Rgb;

// A dial of 270 degrees: 0 lower left, 50 straight up, 100 lower right.
constexpr Dial kDial{.pivot = {50, 50}, .radius = 40.0};
constexpr DialMark kMarks[] = {{.value = 0, .degrees = -135}, {.value = 50, .degrees = 0}, {.value = 100, .degrees = 135}};
constexpr DialMark kFallingMarks[] = {{.value = 100, .degrees = -135}, {.value = 0, .degrees = 135}};
constexpr Rgb kGreen{0, 200, 0};

// The pixel `radius` from the pivot at a dial angle.
struct Pixel {
  int x, y;
};
Pixel pixel_at(double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {int(std::floor(50.5 + radius * std::sin(a))), int(std::floor(50.5 - radius * std::cos(a)))};
}

TEST(DialParts, PlacesAValueBetweenItsMarksAndHoldsItAtTheEnds) {
  const struct {
    const char* what;
    std::span<const DialMark> marks;
    double value, degrees;
  } cases[] = {
      {"a mark", kMarks, 50, 0},         {"between marks", kMarks, 70, 54},  {"below the first", kMarks, -20, -135},
      {"past the last", kMarks, 300, 135}, {"falling marks", kFallingMarks, 25, 67.5},
      {"past a falling scale's end", kFallingMarks, -5, 135},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(art::dial_degrees_of(c.marks, c.value), c.degrees) << c.what << ": value " << c.value;
}

TEST(DialParts, DrawsABandBetweenTwoValuesOnly) {
  for (auto [from, to] : {std::pair{60.0, 80.0}, std::pair{80.0, 60.0}}) {
    Draft p(100, 100);
    art::dial_arc(p, kDial, kMarks, from, to, 30, 36, kGreen);
    const Draft::Resolved r = p.resolve();
    auto drawn = [&](Pixel px) { return !r.see_through[size_t(px.y) * size_t(r.width) + size_t(px.x)]; };
    const struct {
      const char* where;
      double radius, degrees;
      bool in_band;
    } cases[] = {
        {"value 70, mid-band", 33, 54, true},         {"value 61", 33, 29.7, true},
        {"value 79", 33, 78.3, true},                 {"value 50, before the band", 33, 0, false},
        {"value 90, past the band", 33, 108, false},  {"inside the inner radius", 27, 54, false},
        {"outside the outer radius", 39, 54, false},
    };
    for (const auto& c : cases) {
      const Pixel px = pixel_at(c.radius, c.degrees);
      EXPECT_EQ(drawn(px), c.in_band) << "from " << from << " to " << to << ": " << c.where << " (" << px.x << ", "
                                      << px.y << ")";
      if (c.in_band) {
        EXPECT_EQ(r.colours[size_t(px.y * r.width + px.x)], kGreen) << c.where;
      }
    }
  }
}

// Each figure's ink is centred on its mark's angle at the radius given,
// and reads as the value over per_figure.
TEST(DialParts, CentresEachFigureOnItsMark) {
  Draft p(100, 100);
  art::dial_figures(p, kDial, kMarks, 30, 7, Rgb{255, 255, 255}, 10);
  const Draft::Resolved r = p.resolve();
  for (const DialMark& mark : kMarks) {
    const double a = mark.degrees * std::numbers::pi / 180.0;
    const double cx = 50.5 + 30 * std::sin(a), cy = 50.5 - 30 * std::cos(a);
    double sum_x = 0, sum_y = 0, count = 0;
    for (int y = int(cy) - 10; y <= int(cy) + 10; ++y)
      for (int x = int(cx) - 10; x <= int(cx) + 10; ++x)
        if (!r.see_through[size_t(y) * size_t(r.width) + size_t(x)]) sum_x += x + 0.5, sum_y += y + 0.5, ++count;
    ASSERT_GT(count, 0) << "no ink at the mark for " << mark.value;
    EXPECT_NEAR(sum_y / count, cy, 1.5) << "figure for " << mark.value;
    EXPECT_NEAR(sum_x / count, cx, 1.5) << "figure for " << mark.value;
  }
  int inked = 0;
  for (bool see_through : r.see_through) inked += !see_through;
  const Pixel pivot = pixel_at(0, 0);
  EXPECT_TRUE(r.see_through[size_t(pivot.y * r.width + pivot.x)]) << "nothing but the figures is drawn";
  EXPECT_GT(inked, 0);
  EXPECT_EQ(art::figure_text(100 / 10.0), "10");
  EXPECT_EQ(art::figure_text(12.5), "12.5");
  EXPECT_EQ(art::figure_text(-3), "-3");
}

}  // namespace

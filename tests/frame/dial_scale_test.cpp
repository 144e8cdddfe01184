// dial_scale: a scale table from a dial's pivot, radius and an angle per
// value, computed while compiling.
#include <gtest/gtest.h>

#include <cmath>

#include "dial_scale.h"

namespace {

constexpr Dial kDial = {.pivot = {100, 30}, .radius = 110.0};

// Angles are read clockwise from straight up, as on a dial; each point is
// the nearest pixel.
TEST(DialScale, PointsLieAtTheirAnglesFromThePivot) {
  struct Case {
    double degrees;
    int32_t x, y;
  };
  const Case cases[] = {
      {0.0, 100, -80},     // up
      {90.0, 210, 30},     // right
      {180.0, 100, 140},   // down
      {270.0, -10, 30},    // left
      {360.0, 100, -80},   // a whole turn: up again
      {-90.0, -10, 30},    // counter-clockwise: left
      {45.0, 178, -48},    // 110 / sqrt 2 = 77.78: rounds up
      {205.0, 54, 130},    // sin -46.49, cos -99.69
      {155.0, 146, 130},
      {720.0 + 30.0, 155, -65},  // two turns and 30: 55.0, 95.26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees");
    const DialPoint at = dial_point(kDial, c.degrees);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
  }
}

// The table is made while compiling: static data, one point per mark in the
// marks' order, the host's angle 0.0.
TEST(DialScale, OnePointPerMarkInOrder) {
  static constexpr DialMark marks[] = {{.value = -1.0, .degrees = 270.0}, {.value = 0.0, .degrees = 0.0},
                                       {.value = 2.5, .degrees = 90.0}};
  static constexpr auto table = dial_scale(kDial, marks);
  static_assert(table.size() == 3);
  static_assert(table[1].x == 100 && table[1].y == -80);
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "mark " << i);
    const DialPoint at = dial_point(kDial, marks[i].degrees);
    EXPECT_EQ(table[i].x, at.x);
    EXPECT_EQ(table[i].y, at.y);
    EXPECT_EQ(table[i].value, marks[i].value);
    EXPECT_EQ(table[i].angle, 0.0);
  }
  EXPECT_EQ(dial_pivot(kDial).x, 100);
  EXPECT_EQ(dial_pivot(kDial).y, 30);
}

// The series sine agrees with the library's to far below a pixel over whole
// turns both ways.
TEST(DialScale, SineMatchesTheLibrarysOverFourTurns) {
  for (int tenth = -7200; tenth <= 7200; ++tenth) {
    const double radians = tenth / 10.0 * dial_math::kPi / 180.0;
    ASSERT_NEAR(dial_math::sine(radians), std::sin(radians), 1e-9) << tenth / 10.0 << " degrees";
    ASSERT_NEAR(dial_math::cosine(radians), std::cos(radians), 1e-9) << tenth / 10.0 << " degrees";
  }
}

}  // namespace

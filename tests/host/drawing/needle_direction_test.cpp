#include "drawing/needle_direction.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NeedleDirection, WithoutATableTheValueIsTheTurn) {
  for (double value : {0.0, 90.0, 270.5, -45.0})
    EXPECT_DOUBLE_EQ(needle_turn_degrees({10, 10}, nullptr, 0, value), value) << "value " << value;
}

TEST(NeedleDirection, WithATableInEitherOrder) {
  // Pivot (50, 50); marks right, up, left of it. y runs downward, so "up" is
  // -90 degrees (counter-clockwise).
  ScalePoint ascending[] = {{60, 50, 0.0}, {50, 40, 10.0}, {40, 50, 20.0}};
  ScalePoint descending[] = {{40, 50, 20.0}, {50, 40, 10.0}, {60, 50, 0.0}};
  struct Case {
    double value, expected;
  } cases[] = {
      {0, 0}, {10, -90}, {5, -45}, {15, -135}, {20, -180}, {2.5, -22.5},
      {-7, 0},      // below the first value: held at it
      {66000, -180},  // beyond the last: held at it
  };
  for (const ScalePoint* table : {ascending, descending})
    for (const Case& c : cases) {
      double got = needle_turn_degrees({50, 50}, table, 3, c.value);
      // -180 and 180 are the same direction.
      double diff = std::fmod(got - c.expected + 540.0, 360.0) - 180.0;
      EXPECT_NEAR(diff, 0.0, 1e-9) << "value " << c.value << ": expected " << c.expected << ", got " << got
                                   << (table == ascending ? " (ascending)" : " (descending)");
    }
}

TEST(NeedleDirection, InterpolatesAlongTheShorterArc) {
  // From 170 degrees to -170 degrees the short way passes 180.
  ScalePoint table[] = {{0, 0, 0.0}, {0, 0, 1.0}};
  double a = 170 * 3.14159265358979 / 180, b = -170 * 3.14159265358979 / 180;
  table[0].x = static_cast<int32_t>(std::lround(1000 * std::cos(a)));
  table[0].y = static_cast<int32_t>(std::lround(1000 * std::sin(a)));
  table[1].x = static_cast<int32_t>(std::lround(1000 * std::cos(b)));
  table[1].y = static_cast<int32_t>(std::lround(1000 * std::sin(b)));
  double got = needle_turn_degrees({0, 0}, table, 2, 0.5);
  EXPECT_NEAR(std::fabs(got), 180.0, 0.1) << "expected about 180, got " << got;
}

#include "view/face_point.h"

#include <gtest/gtest.h>

namespace {

TEST(FacePoint, ScaledBlocksMapToTheirFacePixelAndNothingOutsideDoes) {
  struct Case {
    int x, y, scale;
    std::optional<FacePoint> expected;
  } cases[] = {
      {0, 0, 1, FacePoint{0, 0}},
      {9, 4, 1, FacePoint{9, 4}},
      {10, 4, 1, std::nullopt},  // right of the face
      {9, 5, 1, std::nullopt},   // below it
      {0, 0, 3, FacePoint{0, 0}},
      {2, 2, 3, FacePoint{0, 0}},  // the first block's far corner
      {3, 5, 3, FacePoint{1, 1}},
      {29, 14, 3, FacePoint{9, 4}},
      {30, 14, 3, std::nullopt},
      {29, 15, 3, std::nullopt},
      {-1, 0, 3, std::nullopt},  // would round onto column 0
      {0, -2, 3, std::nullopt},
      {5, 5, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<FacePoint> got = face_point(c.x, c.y, c.scale, 10, 5);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "(" << c.x << ", " << c.y << ") at scale " << c.scale;
    if (got) {
      EXPECT_EQ(got->x, c.expected->x) << "(" << c.x << ", " << c.y << ") at scale " << c.scale;
      EXPECT_EQ(got->y, c.expected->y) << "(" << c.x << ", " << c.y << ") at scale " << c.scale;
    }
  }
}

}  // namespace

#include "copy_floor.h"

#include <gtest/gtest.h>

namespace {

// A 2 x 2 bitmap (1 2 / 3 4) copied into a 4 x 3 frame at several places,
// partly or wholly off it, and a text box, filled with 0 over a frame of 9s.
TEST(CopyFloor, CopiesEachSpanClippedToTheFrame) {
  const uint32_t bitmap[] = {1, 2, 3, 4};
  struct Case {
    const char* what;
    Span span;
    std::vector<uint32_t> frame;
  } cases[] = {
      {"inside", {bitmap, 2, 2, 1, 1}, {9, 9, 9, 9, 9, 1, 2, 9, 9, 3, 4, 9}},
      {"off the left and top", {bitmap, 2, 2, -1, -1}, {4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"off the right and bottom", {bitmap, 2, 2, 3, 2}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1}},
      {"wholly off", {bitmap, 2, 2, 4, 0}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"far off, no overflow", {bitmap, 2, 2, INT32_MAX - 1, INT32_MAX - 1}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"a text box", {nullptr, 3, 1, 1, 2}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Canvas frame(4, 3);
    frame.pixels.assign(12, 9);
    copy_spans(frame, {c.span});
    EXPECT_EQ(frame.pixels, c.frame) << c.what;
  }
}

}  // namespace

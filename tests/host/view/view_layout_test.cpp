#include "view/view_layout.h"

#include <gtest/gtest.h>

namespace {

// Boxes are half-open: two that only share an edge do not overlap.
bool overlap(const ViewBox& a, const ViewBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const ViewBox& b, const ViewLayout& at) {
  return b.x >= 0 && b.y >= 0 && b.x + b.width <= at.client_width && b.y + b.height <= at.client_height;
}

// A small face leaves the log its least width; a large one, or many
// variables, push the status line and the window's edges out.
TEST(ViewLayout, PartsFitTheWindowAndNeverOverlap) {
  struct Case {
    int width, height, scale;
    size_t variables;
    ViewBox face, log, column, status;
    int client_width, client_height;
  } cases[] = {
      {100, 80, 1, 2, {8, 8, 100, 80}, {8, 96, 300, 140}, {316, 8, 460, 116}, {8, 244, 768, 20}, 784, 272},
      {200, 150, 3, 0, {8, 8, 600, 450}, {8, 466, 600, 140}, {616, 8, 460, 0}, {8, 614, 1068, 20}, 1084, 642},
      {10, 10, 1, 12, {8, 8, 10, 10}, {8, 26, 300, 140}, {316, 8, 460, 696}, {8, 712, 768, 20}, 784, 740},
  };
  for (const Case& c : cases) {
    ViewLayout at = view_layout(c.width, c.height, c.scale, c.variables);
    const ViewBox parts[] = {at.face, at.log, at.column, at.status};
    const ViewBox expected[] = {c.face, c.log, c.column, c.status};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(parts[i].x, expected[i].x) << c.width << " part " << i;
      EXPECT_EQ(parts[i].y, expected[i].y) << c.width << " part " << i;
      EXPECT_EQ(parts[i].width, expected[i].width) << c.width << " part " << i;
      EXPECT_EQ(parts[i].height, expected[i].height) << c.width << " part " << i;
      EXPECT_TRUE(inside(parts[i], at)) << c.width << " part " << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(parts[i], parts[j])) << c.width << " parts " << j << ", " << i;
    }
    EXPECT_EQ(at.client_width, c.client_width) << c.width;
    EXPECT_EQ(at.client_height, c.client_height) << c.width;
  }
}

// The window shows the face at the scale asked for where the display has
// room, else at the largest that fits, down to 1, where it scrolls.
TEST(ViewLayout, TheScaleComesDownUntilTheWindowFits) {
  struct Case {
    int width, height, scale;
    size_t variables;
    int room_width, room_height, expected;
  } cases[] = {
      {302, 302, 2, 7, 1280, 1024, 2},  // 1088 x 796 fits
      {302, 302, 2, 7, 1024, 768, 1},   // 1088 wide at 2, 786 at 1
      {302, 302, 4, 7, 1691, 1400, 3},  // 1692 x 1400 at 4, a pixel too wide
      {200, 150, 8, 0, 1084, 642, 3},   // exactly the room at 3
      {200, 150, 8, 0, 1083, 642, 2},   // a pixel short of it
      {1440, 460, 2, 5, 1024, 768, 1},  // no scale fits: 1, scrolled
      {100, 80, 1, 2, 200, 100, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fitting_scale(c.width, c.height, c.scale, c.variables, c.room_width, c.room_height), c.expected)
        << c.width << " x " << c.height << " at " << c.scale << " in " << c.room_width << " x " << c.room_height;
}

}  // namespace

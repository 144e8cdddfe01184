// What the built module carries besides its records, in the gauge's own
// terms: a dot of the face under each point of the needle's scale, the
// readout's box over its window. Every bitmap its records name, its version
// resource and its exports are checked for every gauge by tests/harness.
#include <windows.h>

#include <gtest/gtest.h>

#include "element_tree.h"
#include "loaded_module.h"
#include "module_records.h"
#include "module_resources.h"
#include "module_under_test.h"

namespace {

const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }

// The face's pixel under each scale point is a dot's white: the needle and
// the dots the art draws cannot drift apart.
TEST(CourseIndicatorModule, FaceHasADotUnderEachPointOfTheNeedlesScale) {
  const auto needles = tree_needles(header());
  ASSERT_EQ(needles.size(), 1u);
  const uint16_t face = static_cast<uint16_t>(header().element_list[0]->resource_id);
  for (uint32_t i = 0; i < needles[0]->scale_count; ++i) {
    const ScalePoint& point = needles[0]->scale_table[i];
    SCOPED_TRACE(::testing::Message() << "value " << point.value << " at (" << point.x << ", " << point.y << ")");
    RGBQUAD colour{};
    ASSERT_NO_FATAL_FAILURE(bitmap_colour_at(loaded_module(), face, point.x, point.y, colour));
    EXPECT_GT(colour.rgbRed + colour.rgbGreen + colour.rgbBlue, 3 * 200) << "expected a white dot";
  }
}

TEST(CourseIndicatorModule, ReadoutsBoxCoversItsWindowOnTheFace) {
  expect_strings_over_plain_windows(loaded_module(), header());
}

}  // namespace

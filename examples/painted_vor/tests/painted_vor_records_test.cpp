// The painted VOR's records, walked from the exported Linkage as
// the host walks them, against a short table of what they are meant to be:
// the tree's shape and variables, the needle's scale on its dial and the
// mouse areas. The shared checks (tests/harness) hold every element to what
// any gauge's must be.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <numbers>

#include "dial.h"
#include "element_records.h"
#include "element_tree.h"
#include "guarded_test_calls.h"
#include "host_values.h"
#include "module_records.h"
#include "module_under_test.h"
#include "mouse_area.h"
#include "record_walk.h"

namespace {

GaugeHeader* header() { return linkage_under_test()->gauges[0]; }

class PaintedVorRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(PaintedVorRecords, LinkageImportTableAndHeader) {
  expect_linkage(*linkage_under_test(), {.identifier = kModuleLinkageId, .one_routine_for_init_and_deinit = false});
  expect_import_table(import_table_under_test(), {kPanelServicesImportId});
  expect_gauge_header(*header(), {.version = kGaugeHeaderVersion, .name = GAUGE_MODULE_NAME, .size_mm = 57});
}

TEST_F(PaintedVorRecords, InitializeAndUpdateEachMakeOneCallWithTheRoot) {
  expect_initialize_and_update_forward_the_root(*header(), import_table_under_test());
}

TEST_F(PaintedVorRecords, TreeIsTheFaceWithItsThreeParts) {
  const ElementCase tree[] = {
      {"face", 0, kStaticElement, 0},
      {"course readout", 1, kStringElement, 0x2D},
      {"to/from flag", 1, kIconElement, 0x2B},
      {"deviation needle", 1, kNeedleElement, 0x28},
  };
  expect_element_tree(*header(), tree);
}

// The needle turns about the dial's pivot, and each point of its scale lies
// on the dial at its mark's angle: the point the art draws the dot on.
TEST_F(PaintedVorRecords, NeedlePointsAtTheDialsMarkForEachValue) {
  const auto needles = tree_needles(*header());
  ASSERT_EQ(needles.size(), 1u);
  const NeedleElement& needle = *needles[0];
  EXPECT_EQ(needle.header.position.x, kDeviationDial.pivot.x);
  EXPECT_EQ(needle.header.position.y, kDeviationDial.pivot.y);
  ASSERT_EQ(needle.scale_count, std::size(kDeviationMarks));
  for (size_t i = 0; i < std::size(kDeviationMarks); ++i) {
    const DialMark& mark = kDeviationMarks[i];
    const ScalePoint& point = needle.scale_table[i];
    SCOPED_TRACE(::testing::Message() << "value " << mark.value);
    EXPECT_EQ(point.value, mark.value);
    const double dx = point.x - kDeviationDial.pivot.x, dy = point.y - kDeviationDial.pivot.y;
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;  // clockwise from up
    EXPECT_NEAR(std::remainder(degrees - mark.degrees, 360.0), 0.0, 0.6) << "the point's direction from the pivot";
    EXPECT_NEAR(std::hypot(dx, dy), kDeviationDial.radius, 0.75) << "the point's distance from the pivot";
  }
}

// The list is found as the host is handed it: by gauge_install.
TEST_F(PaintedVorRecords, MouseListHasTheWholeGaugeAndTheKnobsTwoHalves) {
  const MouseAreaCase areas[] = {
      {"whole gauge", {.kind = kMouseRegion, .cursor = kNoCursor}},
      {"knob, left half: course down",
       {.kind = kMouseEventArea, .x = 6, .y = 158, .width = 18, .height = 36, .cursor = 2,
        .mouse_flags = kMouseClickSendsEvent, .event_id = 0x1007E}},
      {"knob, right half: course up",
       {.kind = kMouseEventArea, .x = 24, .y = 158, .width = 18, .height = 36, .cursor = 1,
        .mouse_flags = kMouseClickSendsEvent, .event_id = 0x1007F}},
      {"end of region", kMouseEndOfRegionEntry},
      {"end of list", kMouseEndOfListEntry},
  };
  expect_mouse_areas(mouse_list_under_test(*header(), import_table_under_test(), 200, 200), areas);
}

}  // namespace

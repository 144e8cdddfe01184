// The course indicator's records, walked from the exported Linkage as the
// host walks them, in the terms of the gauge's own dial: the needle turns
// about the dial's pivot and points at the dial's marks. What every gauge's
// records must do (well-formed elements, the mouse list, the header naming
// the module) is checked for every gauge by tests/harness; where the mouse
// areas lie and what a click sends, by the scenarios in tests/scenarios/.
#include <gtest/gtest.h>

#include "dial.h"
#include "element_tree.h"
#include "face_layout.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "record_walk.h"

namespace {

GaugeHeader* header() { return linkage_under_test()->gauges[0]; }

class CourseIndicatorRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(CourseIndicatorRecords, InitializeAndUpdateEachMakeOneCallWithTheRoot) {
  expect_initialize_and_update_forward_the_root(*header(), import_table_under_test());
}

// Each point of the needle's scale is where the art draws the mark's dot.
TEST_F(CourseIndicatorRecords, NeedlePointsAtTheDialsMarkForEachValue) {
  const auto needles = tree_needles(*header());
  ASSERT_EQ(needles.size(), 1u);
  expect_needle_on_dial(*needles[0], kDeviationDial, kDeviationMarks);
}

}  // namespace

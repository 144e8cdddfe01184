// The fuel flow indicator's records in the terms of its own dials
// (dial.h): each needle turns about its dial's pivot through the dial's
// tick ends, each at its tick's value, and holds at its end stop past the
// top tick; initialize and update hand the root to the host.
// What every gauge's records must do is checked by tests/harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "dial.h"
#include "element_tree.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "record_walk.h"

namespace {

const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }

struct DialCase {
  const char* role;
  DialPivot pivot;
  std::span<const TickEnd> ticks;
  DialPivot end_stop;
};

const DialCase kDials[] = {
    {"front dial", kFrontPivot, kFrontTickEnds, kFrontEndStop},
    {"rear dial", kRearPivot, kRearTickEnds, kRearEndStop},
};

// The needle that turns about the pivot; fails when there is not one.
const NeedleElement* needle_about(DialPivot pivot) {
  std::vector<const NeedleElement*> found;
  for (const NeedleElement* n : tree_needles(header()))
    if (n->header.position.x == pivot.x && n->header.position.y == pivot.y) found.push_back(n);
  if (found.size() == 1) return found[0];
  ADD_FAILURE() << found.size() << " needles turn about (" << pivot.x << ", " << pivot.y << "), expected one";
  return nullptr;
}

class FuelFlowIndicatorRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(FuelFlowIndicatorRecords, EachNeedlePointsAtItsDialsTickEndsThenItsEndStop) {
  for (const DialCase& dial : kDials) {
    SCOPED_TRACE(dial.role);
    const NeedleElement* needle = needle_about(dial.pivot);
    if (needle == nullptr) continue;
    ASSERT_EQ(needle->scale_count, dial.ticks.size() + 1) << "a point for each tick and the end stop";
    const std::span<const ScalePoint> scale(needle->scale_table, needle->scale_count);
    double top = dial.ticks[0].value;
    for (const TickEnd& tick : dial.ticks) {
      SCOPED_TRACE(::testing::Message() << "the tick of " << tick.value);
      top = std::max(top, tick.value);
      int matches = 0;
      for (const ScalePoint& point : scale) matches += point.x == tick.x && point.y == tick.y && point.value == tick.value;
      EXPECT_EQ(matches, 1) << "expected one scale point at (" << tick.x << ", " << tick.y << ") with its value";
    }
    // The end stop is the table's last value, the one beyond the top tick.
    const ScalePoint& last = scale.front().value > scale.back().value ? scale.front() : scale.back();
    EXPECT_EQ(last.x, dial.end_stop.x) << "the end stop";
    EXPECT_EQ(last.y, dial.end_stop.y) << "the end stop";
    EXPECT_GT(last.value, top) << "the end stop lies beyond the top tick";
  }
}

TEST_F(FuelFlowIndicatorRecords, InitializeAndUpdateEachMakeOneCallWithTheRoot) {
  expect_initialize_and_update_forward_the_root(header(), import_table_under_test());
}

}  // namespace

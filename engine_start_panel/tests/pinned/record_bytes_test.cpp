// Every value of the engine start panel's records, read by walking from the
// exported Linkage as the host does. Each record is compared byte for byte
// with an expected record typed from the gauge's tables (expect_record): a
// stray value in a reserved field or in a field the host fills is caught too.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "bitmaps.h"
#include "element_records.h"
#include "expect_record.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "mouse_area.h"
#include "record_walk.h"

namespace {

const GaugeHeader& header() {
  const ModuleLinkage* linkage = linkage_under_test();
  return *linkage->gauges[0];
}

const StaticElement& face() { return *reinterpret_cast<const StaticElement*>(header().element_list[0]); }

const IconElement& face_child(int index) {
  return *reinterpret_cast<const IconElement*>(face().header.child_list[index]);
}

class StartPanelRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(StartPanelRecords, LinkageListsOneGaugeAndTwoSeparateEmptyRoutines) {
  expect_linkage(*linkage_under_test(), {.identifier = 0x13, .one_routine_for_init_and_deinit = false});
}

TEST_F(StartPanelRecords, ImportTableHoldsTheServicesEntryThenTheEnd) {
  expect_import_table(import_table_under_test(), {0x0F});
}

TEST_F(StartPanelRecords, GaugeHeader) {
  expect_gauge_header(header(), {.version = 0x262, .name = "Zub.Igniter", .size_mm = 159});
}

TEST_F(StartPanelRecords, InitializeAndUpdateEachMakeOneCallWithTheRoot) {
  expect_initialize_and_update_forward_the_root(header(), import_table_under_test());
}

TEST_F(StartPanelRecords, FaceIsAStaticWithTheRightThenTheLeftSwitchAsChildren) {
  const StaticElement& got = face();
  StaticElement expected = {
      .header = {.kind = kStaticElement, .resource_id = kPanelFaceBitmap, .owner = linkage_under_test()->gauges[0],
                 .image_flags = 0x4001},
  };
  expected.header.child_list = got.header.child_list;
  expect_record(got, expected);
  ASSERT_NE(got.header.child_list, nullptr);
  ASSERT_NE(got.header.child_list[0], nullptr);
  ASSERT_NE(got.header.child_list[1], nullptr);
  EXPECT_EQ(got.header.child_list[2], nullptr) << "two children, then the end of the list";
  EXPECT_EQ(got.header.child_list[0]->position.x, 177) << "the right switch comes first";
  EXPECT_EQ(got.header.child_list[1]->position.x, 67) << "then the left switch";
}

struct SwitchCase {
  const char* name;
  int child;  // index in the face's child list
  int32_t x, y;
  uint32_t variable_id;
};

const SwitchCase kSwitches[] = {
    {"right switch", 0, 177, 174, 0xA7},
    {"left switch", 1, 67, 174, 0x84},
};

TEST_F(StartPanelRecords, SwitchesAreTwoStateIconsOnTheirEnginesVariables) {
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    const IconElement& got = face_child(c.child);
    IconElement expected = {
        .header = {.kind = kIconElement,
                   .resource_id = kLeverBitmap,
                   .position = {c.x, c.y},
                   .owner = linkage_under_test()->gauges[0],
                   .image_flags = 0x4003},
        .variable = {.variable_id = c.variable_id},
        .icon_setting = 0.0,
        .state_count = 2,
    };
    ASSERT_NE(got.callback, nullptr);  // what it does: SwitchCallbacksGiveTheLeverState
    expected.callback = got.callback;
    expect_record(got, expected);
  }
}

// Both switches name the routine that reads the integer in the variable: 1
// shows START, 0 SHUT DOWN, and any other integer counts as on.
TEST_F(StartPanelRecords, SwitchCallbacksGiveTheLeverState) {
  struct StateCase {
    int32_t integer;
    double state;
  };
  const StateCase states[] = {{0, 0.0}, {1, 1.0}, {2, 1.0}, {-1, 1.0}, {INT32_MIN, 1.0}, {INT32_MAX, 1.0}};
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    const IconElement& e = face_child(c.child);
    for (const StateCase& s : states) {
      ModuleVariable v{.variable_id = c.variable_id};
      std::memcpy(v.value, &s.integer, 4);
      double got = abi_call("switch callback", e.callback, &v);
      EXPECT_EQ(got, s.state) << "integer " << s.integer << ": expected " << s.state << ", got " << got;
    }
  }
}

const MouseAreaCase kAreas[] = {
    {"whole gauge", {.kind = 1, .x = 0, .y = 0, .width = 0, .height = 0, .cursor = -1, .help_id = 0xA41F}},
    {"LEFT, SHUT DOWN",
     {.kind = 2, .x = 30, .y = 130, .width = 60, .height = 90, .cursor = 5, .mouse_flags = 0x20000000, .event_id = 0x10187}},
    {"LEFT, START",
     {.kind = 2, .x = 95, .y = 130, .width = 60, .height = 90, .cursor = 5, .mouse_flags = 0x20000000, .event_id = 0x10188}},
    {"RIGHT, SHUT DOWN",
     {.kind = 2, .x = 162, .y = 130, .width = 60, .height = 90, .cursor = 5, .mouse_flags = 0x20000000, .event_id = 0x1018D}},
    {"RIGHT, START",
     {.kind = 2, .x = 228, .y = 130, .width = 60, .height = 90, .cursor = 5, .mouse_flags = 0x20000000, .event_id = 0x1018E}},
    {"end of region", {.kind = 3, .cursor = -1}},
    {"end of list", {.kind = 0, .cursor = -1}},
};

// The list is found as the host is handed it: by gauge_install.
TEST_F(StartPanelRecords, MouseListHasTheWholeGaugeRegionAndFourLabelAreas) {
  expect_mouse_areas(mouse_list_under_test(header(), import_table_under_test(), 327, 317), kAreas);
}

}  // namespace

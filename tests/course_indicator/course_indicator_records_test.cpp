// Every value of the example course indicator's records, read by walking
// from the exported Linkage as the host does. Each record is compared byte
// for byte with an expected record typed from the gauge's tables
// (expect_record): a stray value in a reserved field or in a field the host
// fills is caught too.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "element_records.h"
#include "expect_record.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "mouse_area.h"
#include "record_walk.h"

namespace {

GaugeHeader* header() { return linkage_under_test()->gauges[0]; }
const StaticElement& face() { return *reinterpret_cast<const StaticElement*>(header()->element_list[0]); }

template <typename Record>
const Record& face_child(int index) {
  return *reinterpret_cast<const Record*>(face().header.child_list[index]);
}

class CourseIndicatorRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(CourseIndicatorRecords, LinkageImportTableAndHeader) {
  expect_linkage(*linkage_under_test(), {.identifier = 0x13, .one_routine_for_init_and_deinit = false});
  expect_import_table(import_table_under_test(), {0x0F});
  expect_gauge_header(*header(), {.version = 0x262, .name = "EXAMPLE_CDI", .size_mm = 57});
}

TEST_F(CourseIndicatorRecords, InitializeAndUpdateEachMakeOneCallWithTheRoot) {
  expect_initialize_and_update_forward_the_root(*header(), import_table_under_test());
}

// The face carries the readout, the flag and the needle, in that order, and
// none of them carries children.
TEST_F(CourseIndicatorRecords, FaceIsAStaticWithThreeChildren) {
  const StaticElement& got = face();
  StaticElement expected = {
      .header = {.kind = kStaticElement, .resource_id = 0x1000, .owner = header(), .image_flags = 0x4001},
  };
  expected.header.child_list = got.header.child_list;
  expect_record(got, expected);
  ASSERT_NE(got.header.child_list, nullptr);
  const uint32_t kinds[] = {kStringElement, kIconElement, kNeedleElement};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(::testing::Message() << "child " << i);
    ASSERT_NE(got.header.child_list[i], nullptr);
    EXPECT_EQ(got.header.child_list[i]->kind, kinds[i]);
    EXPECT_EQ(got.header.child_list[i]->child_list, nullptr) << "no grandchildren";
  }
  EXPECT_EQ(got.header.child_list[3], nullptr) << "three children, then the end of the list";
}

TEST_F(CourseIndicatorRecords, ReadoutIsAThreeCharacterStringOnTheSelectedCourse) {
  const auto& got = face_child<StringElement>(0);
  ASSERT_NE(got.callback, nullptr);  // what it does: course_indicator_routines_test.cpp
  expect_record(got, StringElement{
                         .header = {.kind = kStringElement,
                                    .resource_id = 0xFFFFFFFF,
                                    .position = {70, 160},
                                    .owner = header(),
                                    .image_flags = 0x0004},
                         .variables = {{.variable_id = 0x2D}, {.variable_id = 0}, {.variable_id = 0}},
                         .callback = got.callback,
                         .text_buffer = nullptr,  // the host's
                         .width = 60,
                         .height = 22,
                         .text_colour = 0x00FFFFFF,
                         .background_colour = 0x00000000,
                         .font_face = "Arial",  // and 27 NULs
                         .font_weight = 700,
                         .charset = 1,
                         .text_format = 0x25,
                         .char_count = 3,
                     });
}

TEST_F(CourseIndicatorRecords, FlagIsAThreeStateIconOnTheToFromCode) {
  const auto& got = face_child<IconElement>(1);
  ASSERT_NE(got.callback, nullptr);  // what it does: course_indicator_routines_test.cpp
  expect_record(got, IconElement{
                         .header = {.kind = kIconElement,
                                    .resource_id = 0x2000,
                                    .position = {128, 64},
                                    .owner = header(),
                                    .image_flags = 0x4001},
                         .variable = {.variable_id = 0x2B},
                         .callback = got.callback,
                         .icon_setting = 0.0,
                         .state_count = 3,
                     });
}

constexpr double f64(uint64_t bits) { return std::bit_cast<double>(bits); }

// The deviation needle hangs from (100, 30) and shows the deviation through
// its scale table unchanged. Values by bit pattern: -127.0 0xC05FC00000000000,
// -63.5 0xC04FC00000000000, 0.0, 63.5 0x404FC00000000000, 127.0
// 0x405FC00000000000; every angle is 0.0, the host's.
TEST_F(CourseIndicatorRecords, NeedleTurnsThroughItsScaleOverTheDots) {
  const auto& got = face_child<NeedleElement>(2);
  NeedleElement expected = {
      .header = {.kind = kNeedleElement,
                 .resource_id = 0x3000,
                 .position = {100, 30},
                 .offset = {0, 2},
                 .owner = header(),
                 .image_flags = 0x4003},
      .variable = {.variable_id = 0x28},
      .callback = nullptr,
      .reference_point = {125, 2},
      .scale_count = 5,
      .needle_setting = 1,
  };
  expected.scale_table = got.scale_table;
  expect_record(got, expected);
  const ScalePoint scale[] = {
      {40, 140, f64(0xC05FC00000000000)}, {70, 140, f64(0xC04FC00000000000)}, {100, 140, f64(0)},
      {130, 140, f64(0x404FC00000000000)}, {160, 140, f64(0x405FC00000000000)},
  };
  expect_records(got.scale_table, scale);
}

// The list is found as the host is handed it: by gauge_install.
TEST_F(CourseIndicatorRecords, MouseListHasTheWholeGaugeAndTheKnobsTwoHalves) {
  const MouseAreaCase areas[] = {
      {"whole gauge", {.kind = 1, .cursor = -1}},
      {"knob, left half: course down",
       {.kind = 2, .x = 6, .y = 158, .width = 18, .height = 36, .cursor = 2, .mouse_flags = 0x20000000,
        .event_id = 0x1007E}},
      {"knob, right half: course up",
       {.kind = 2, .x = 24, .y = 158, .width = 18, .height = 36, .cursor = 1, .mouse_flags = 0x20000000,
        .event_id = 0x1007F}},
      {"end of region", {.kind = 3, .cursor = -1}},
      {"end of list", {.kind = 0, .cursor = -1}},
  };
  expect_mouse_areas(mouse_list_under_test(*header(), import_table_under_test(), 200, 200), areas);
}

}  // namespace

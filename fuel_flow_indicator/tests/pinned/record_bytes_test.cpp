// Every value of the fuel flow indicator's records, read by walking from the
// exported Linkage as the host does. Each record is compared byte for byte
// with an expected record typed from the gauge's tables (expect_record): a
// stray value in a reserved field or a field the host fills is caught too.
#include <gtest/gtest.h>

#include <bit>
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

const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }
const ElementHeader* root() { return header().element_list[0]; }
const ElementHeader* only_child(const ElementHeader* e) { return e->child_list[0]; }

// The chain as the host walks it: face, rear needle, front needle, cover.
const StaticElement& face() { return *reinterpret_cast<const StaticElement*>(root()); }
const NeedleElement& rear() { return *reinterpret_cast<const NeedleElement*>(only_child(root())); }
const NeedleElement& front() { return *reinterpret_cast<const NeedleElement*>(only_child(&rear().header)); }
const StaticElement& cover() { return *reinterpret_cast<const StaticElement*>(only_child(&front().header)); }

class FuelFlowRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(FuelFlowRecords, LinkageListsOneGaugeAndTwoSeparateEmptyRoutines) {
  expect_linkage(*linkage_under_test(), {.identifier = 0x13, .one_routine_for_init_and_deinit = false});
}

TEST_F(FuelFlowRecords, ImportTableHoldsTheServicesEntryThenTheEnd) {
  expect_import_table(import_table_under_test(), {0x0F});
}

TEST_F(FuelFlowRecords, GaugeHeader) {
  expect_gauge_header(header(), {.version = 0x262, .name = "ZEPT_GPHDUAL", .size_mm = 100});
}

// One failure entry (key 1, action 2), then the all-zero end.
void expect_the_failure_list(const FailureEntry* list) {
  const FailureEntry expected[] = {{.key = 1, .action = 2}, {}};
  expect_records(list, expected);
}

struct StaticCase {
  const char* role;
  const StaticElement& (*record)();
  StaticElement expected;  // child_list and failure_list patched from the walk
};

TEST_F(FuelFlowRecords, FaceAndCentreCoverAreStatics) {
  GaugeHeader* owner = linkage_under_test()->gauges[0];
  const StaticCase cases[] = {
      {"face", face,
       {.header = {.kind = kStaticElement, .resource_id = kFuelFlowFaceBitmap, .owner = owner, .image_flags = 0x400D}}},
      {"centre cover", cover,
       {.header = {.kind = kStaticElement,
                   .resource_id = kCentreCoverBitmap,
                   .position = {103, 24},
                   .owner = owner,
                   .image_flags = 0x400F}}},
  };
  for (const StaticCase& c : cases) {
    SCOPED_TRACE(c.role);
    const StaticElement& got = c.record();
    StaticElement expected = c.expected;
    expected.header.child_list = got.header.child_list;  // checked with the chain
    expected.header.failure_list = got.header.failure_list;
    expect_record(got, expected);
  }
  expect_the_failure_list(face().header.failure_list);
  EXPECT_EQ(cover().header.failure_list, nullptr) << "the cover has no failure list";
}

TEST_F(FuelFlowRecords, ElementsFormAChainOfOneChildEach) {
  const ElementHeader* chain[] = {root(), &rear().header, &front().header, &cover().header};
  const char* roles[] = {"face", "rear needle", "front needle", "centre cover"};
  const uint32_t kinds[] = {0, 1, 1, 0};
  const int32_t xs[] = {0, 166, 132, 103};  // tells the two needles apart
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(roles[i]);
    EXPECT_EQ(chain[i]->kind, kinds[i]);
    EXPECT_EQ(chain[i]->position.x, xs[i]);
    if (i < 3) {
      ASSERT_NE(chain[i]->child_list, nullptr);
      EXPECT_EQ(chain[i]->child_list[0], chain[i + 1]);
      EXPECT_EQ(chain[i]->child_list[1], nullptr) << "one child, then the end of the list";
    } else {
      EXPECT_EQ(chain[i]->child_list, nullptr) << "the cover has no child list";
    }
  }
  EXPECT_EQ(face().header.failure_list, rear().header.failure_list) << "one list, shared";
  EXPECT_EQ(face().header.failure_list, front().header.failure_list) << "one list, shared";
}

struct NeedleCase {
  const char* role;
  const NeedleElement& (*record)();
  int32_t pivot_x, pivot_y;
  uint32_t variable_id;
  ScalePoint scale[7];  // values by bit pattern: the f64 must be exact
};

constexpr double f64(uint64_t bits) { return std::bit_cast<double>(bits); }

// 0.0 0x0000000000000000, 5.0 0x4014000000000000, 10.0 0x4024000000000000,
// 15.0 0x402E000000000000, 20.0 0x4034000000000000, 22.0 0x4036000000000000,
// 66000.0 0x40F01D0000000000. Every angle is 0.0, the host's.
const NeedleCase kNeedles[] = {
    {"rear needle", rear, 166, 152, 0xAC,
     {{208, 73, f64(0x40F01D0000000000)},
      {211, 75, f64(0x4036000000000000)},
      {225, 86, f64(0x4034000000000000)},
      {254, 151, f64(0x402E000000000000)},
      {240, 206, f64(0x4024000000000000)},
      {222, 229, f64(0x4014000000000000)},
      {213, 235, f64(0x0000000000000000)}}},
    {"front needle", front, 132, 152, 0x89,
     {{85, 235, f64(0x0000000000000000)},
      {75, 227, f64(0x4014000000000000)},
      {57, 204, f64(0x4024000000000000)},
      {44, 150, f64(0x402E000000000000)},
      {73, 84, f64(0x4034000000000000)},
      {86, 73, f64(0x4036000000000000)},
      {87, 73, f64(0x40F01D0000000000)}}},
};

TEST_F(FuelFlowRecords, NeedlesTurnTheSameBitmapThroughTheirOwnScales) {
  GaugeHeader* owner = linkage_under_test()->gauges[0];
  for (const NeedleCase& c : kNeedles) {
    SCOPED_TRACE(c.role);
    const NeedleElement& got = c.record();
    NeedleElement expected = {
        .header = {.kind = kNeedleElement,
                   .resource_id = kFuelFlowNeedleBitmap,
                   .position = {c.pivot_x, c.pivot_y},
                   .offset = {0, 6},
                   .owner = owner,
                   .image_flags = 0x4003},
        .variable = {.variable_id = c.variable_id},
        .callback = nullptr,  // the flow is shown unchanged
        .reference_point = {77, 8},
        .scale_count = 7,
        .needle_setting = 6,
    };
    expected.header.child_list = got.header.child_list;  // checked with the chain
    expected.header.failure_list = got.header.failure_list;
    expected.scale_table = got.scale_table;
    expect_record(got, expected);
    expect_the_failure_list(got.header.failure_list);
    expect_records(got.scale_table, c.scale);
  }
}

TEST_F(FuelFlowRecords, MouseListIsTheWholeGaugeRegionWithItsHelpId) {
  const MouseAreaCase areas[] = {
      {"whole gauge", {.kind = 1, .x = 0, .y = 0, .width = 0, .height = 0, .cursor = -1, .help_id = 0xA031}},
      {"end of region", {.kind = 3, .cursor = -1}},
      {"end of list", {.kind = 0, .cursor = -1}},
  };
  expect_mouse_areas(mouse_list_under_test(header(), import_table_under_test(), 302, 302), areas);
}

}  // namespace

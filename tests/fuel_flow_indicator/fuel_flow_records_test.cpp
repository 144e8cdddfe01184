// Every value of the fuel flow indicator's records, read by walking from the
// exported Linkage as the host does, f64 values by their exact bit patterns.
// Expected values are typed from the gauge's tables. For each record the
// listed fields are checked, then cleared in a copy, and the copy must be all
// zero: a stray value in a reserved field or a field the host fills is caught.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "element_records.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "mouse_area.h"
#include "record_walk.h"

namespace {

// Refers to the module's live record and not a copy, so a test that clears fields must copy the
// element first.
const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }
const ElementHeader* root() { return header().element_list[0]; }
// Takes the first entry without checking the list, so it may only be used on an element that has
// children. The chain test confirms that a null follows that entry.
const ElementHeader* only_child(const ElementHeader* e) { return e->child_list[0]; }

// The chain as the host walks it: face, rear needle, front needle, cover.
const StaticElement& face() { return *reinterpret_cast<const StaticElement*>(root()); }
// The list holds pointers to the common header, and the cast back to the full record relies on the
// header standing at its start. The cast does not look at the kind; the chain test checks that it
// fits the type chosen here.
const NeedleElement& rear() { return *reinterpret_cast<const NeedleElement*>(only_child(root())); }
const NeedleElement& front() { return *reinterpret_cast<const NeedleElement*>(only_child(&rear().header)); }
const StaticElement& cover() { return *reinterpret_cast<const StaticElement*>(only_child(&front().header)); }

class FuelFlowRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(FuelFlowRecords, LinkageListsOneGaugeAndTwoSeparateEmptyRoutines) {
  // This gauge has separate init and deinit routines, unlike the test gauge, whose linkage shares
  // one.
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
  // A fatal assertion inside a helper leaves only the helper, so the calling test goes on with its
  // other checks.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0].key, 1u);
  EXPECT_EQ(list[0].action, 2u);
  EXPECT_EQ(list[0].reserved_8, 0u);
  // The helper's text is empty when every byte is zero, so this one comparison covers the whole
  // end entry.
  EXPECT_EQ(nonzero_bytes(list[1]), "") << "the end entry";
}

struct StaticCase {
  const char* role;
  const StaticElement& (*record)();
  uint32_t resource_id;
  int32_t x, y;
  bool has_failures;
  uint32_t image_flags;
};

TEST_F(FuelFlowRecords, FaceAndCentreCoverAreStatics) {
  const StaticCase cases[] = {
      {"face", face, 0x00FF, 0, 0, true, 0x400D},
      {"centre cover", cover, 0x1010, 103, 24, false, 0x400F},
  };
  const GaugeHeader* owner = linkage_under_test()->gauges[0];
  for (const StaticCase& c : cases) {
    SCOPED_TRACE(c.role);
    // A copy, so that clearing the checked fields below leaves the module's own record untouched
    // for the other tests.
    StaticElement e = c.record();
    EXPECT_EQ(e.header.kind, 0u) << "StaticElement";
    EXPECT_EQ(e.header.resource_id, c.resource_id);
    EXPECT_EQ(e.header.position.x, c.x);
    EXPECT_EQ(e.header.position.y, c.y);
    EXPECT_EQ(e.header.owner, owner);
    EXPECT_EQ(e.header.image_flags, c.image_flags);
    if (c.has_failures)
      expect_the_failure_list(e.header.failure_list);
    else
      EXPECT_EQ(e.header.failure_list, nullptr);
    EXPECT_EQ(e.host_image, nullptr) << "the host's";
    e.header.kind = 0;
    e.header.resource_id = 0;
    e.header.position = {};
    e.header.owner = nullptr;
    e.header.child_list = nullptr;  // checked with the chain
    e.header.failure_list = nullptr;
    e.header.image_flags = 0;
    // Each field with an expected nonzero value has been cleared by now, so a byte still set
    // belongs to a field that should have been zero. A new nonzero field in the records needs both
    // a check and a clear above.
    EXPECT_EQ(nonzero_bytes(e), "") << "every other field is zero";
  }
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
      // Compares addresses, not contents, so the list must lead to the very record that the walk
      // returned.
      EXPECT_EQ(chain[i]->child_list[0], chain[i + 1]);
      EXPECT_EQ(chain[i]->child_list[1], nullptr) << "one child, then the end of the list";
    } else {
      // The last element ends the chain with a null list pointer, not with a list that holds only
      // a null.
      EXPECT_EQ(chain[i]->child_list, nullptr) << "the cover has no child list";
    }
  }
  // Address equality shows that the three elements share one list; its contents are checked where
  // each element is examined.
  EXPECT_EQ(face().header.failure_list, rear().header.failure_list) << "one list, shared";
  EXPECT_EQ(face().header.failure_list, front().header.failure_list) << "one list, shared";
}

struct PointCase {
  int32_t x, y;
  // Bits are compared because == would let -0.0 pass for 0.0. As an example, 0x40F01D0000000000
  // has exponent 0x40F, which is 2 to the 16th or 65536, and fraction 29/4096, which adds 464,
  // giving 66000.
  uint64_t value_bits;  // the f64 value's bit pattern
};

struct NeedleCase {
  const char* role;
  // A function and not a reference, because this table exists at namespace level: the module's
  // records are looked up when the test runs, not while static data is being set up.
  const NeedleElement& (*record)();
  int32_t pivot_x, pivot_y;
  uint32_t variable_id;
  // The points stand in the record's own order, which differs between the needles: the rear scale
  // runs from 66000 down to 0 and the front one from 0 up to 66000.
  PointCase scale[7];
};

// 0.0 0x0000000000000000, 5.0 0x4014000000000000, 10.0 0x4024000000000000,
// 15.0 0x402E000000000000, 20.0 0x4034000000000000, 22.0 0x4036000000000000,
// 66000.0 0x40F01D0000000000.
const NeedleCase kNeedles[] = {
    {"rear needle", rear, 166, 152, 0xAC,
     {{208, 73, 0x40F01D0000000000},
      {211, 75, 0x4036000000000000},
      {225, 86, 0x4034000000000000},
      {254, 151, 0x402E000000000000},
      {240, 206, 0x4024000000000000},
      {222, 229, 0x4014000000000000},
      {213, 235, 0x0000000000000000}}},
    {"front needle", front, 132, 152, 0x89,
     {{85, 235, 0x0000000000000000},
      {75, 227, 0x4014000000000000},
      {57, 204, 0x4024000000000000},
      {44, 150, 0x402E000000000000},
      {73, 84, 0x4034000000000000},
      {86, 73, 0x4036000000000000},
      {87, 73, 0x40F01D0000000000}}},
};

TEST_F(FuelFlowRecords, NeedlesTurnTheSameBitmapThroughTheirOwnScales) {
  const GaugeHeader* owner = linkage_under_test()->gauges[0];
  for (const NeedleCase& c : kNeedles) {
    SCOPED_TRACE(c.role);
    NeedleElement e = c.record();
    EXPECT_EQ(e.header.kind, 1u) << "NeedleElement";
    EXPECT_EQ(e.header.resource_id, 0x1000u);
    EXPECT_EQ(e.header.position.x, c.pivot_x);
    EXPECT_EQ(e.header.position.y, c.pivot_y);
    EXPECT_EQ(e.header.offset.x, 0);
    EXPECT_EQ(e.header.offset.y, 6);
    EXPECT_EQ(e.header.owner, owner);
    expect_the_failure_list(e.header.failure_list);
    EXPECT_EQ(e.header.image_flags, 0x4003u);
    EXPECT_EQ(e.variable.variable_id, c.variable_id);
    EXPECT_EQ(e.callback, nullptr) << "the flow is shown unchanged";
    EXPECT_EQ(e.reference_point.x, 77);
    EXPECT_EQ(e.reference_point.y, 8);
    EXPECT_EQ(e.scale_count, 7u);
    EXPECT_EQ(e.needle_setting, 6);
    // The loop below reads through this pointer, so a null must stop the test here.
    ASSERT_NE(e.scale_table, nullptr);
    // Runs over the seven expected entries and not over scale_count, whose check above does not
    // stop the test.
    for (int i = 0; i < 7; ++i) {
      ScalePoint p = e.scale_table[i];
      const PointCase& want = c.scale[i];
      EXPECT_EQ(p.x, want.x) << "entry " << i + 1;
      EXPECT_EQ(p.y, want.y) << "entry " << i + 1;
      EXPECT_EQ(bits_of(p.value), want.value_bits)
          << "entry " << i + 1 << ": expected bits 0x" << std::hex << want.value_bits << ", got 0x"
          << bits_of(p.value) << " (" << std::dec << p.value << ")";
      // Comparing the bits with zero also rejects -0.0.
      EXPECT_EQ(bits_of(p.angle), 0u) << "entry " << i + 1 << ": angle 0.0, the host's";
    }
    e.header.kind = 0;
    e.header.resource_id = 0;
    e.header.position = {};
    e.header.offset = {};
    e.header.owner = nullptr;
    e.header.child_list = nullptr;  // checked with the chain
    e.header.failure_list = nullptr;
    e.header.image_flags = 0;
    // Only the id is cleared. The variable's remaining fields stay in the copy, so the last check
    // finds any value left in them.
    e.variable.variable_id = 0;
    e.reference_point = {};
    e.scale_table = nullptr;
    e.scale_count = 0;
    e.needle_setting = 0;
    EXPECT_EQ(nonzero_bytes(e), "") << "every other field, the variable's value included, is zero";
  }
}

TEST_F(FuelFlowRecords, MouseListIsTheWholeGaugeRegionWithItsHelpId) {
  const MouseAreaCase areas[] = {
      {"whole gauge", {.kind = 1, .x = 0, .y = 0, .width = 0, .height = 0, .cursor = -1, .help_id = 0xA031}},
      {"end of region", {.kind = 3, .cursor = -1}},
      {"end of list", {.kind = 0, .cursor = -1}},
  };
  // The two 302s equal the width and height of the face bitmap. The region itself has zero width
  // and height, and fields not named in the expected entries are zero.
  expect_mouse_areas(mouse_list_under_test(header(), import_table_under_test(), 302, 302), areas);
}

}  // namespace

// Every value of the engine start panel's records, read by walking from the
// exported Linkage as the host does. Expected values are typed from the
// gauge's tables. For each record the listed fields are checked, then
// cleared in a copy, and the copy must be all zero: so a stray value in a
// reserved field or in a field the host fills is caught too.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "element_records.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "mouse_area.h"
#include "recording_host.h"

namespace {

// Lists each nonzero byte of a record with its offset, both in decimal, so an empty string means
// all zero. A record whose only nonzero byte is a 5 at offset 8 gives " offset 8 = 5;". Callers
// pass a copy in which the fields already checked are cleared, and whatever is left shows up here.
template <typename T>
std::string nonzero_bytes(const T& record) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &record, sizeof(T));
  std::string found;
  for (size_t i = 0; i < sizeof(T); ++i)
    if (bytes[i] != 0) found += " offset " + std::to_string(i) + " = " + std::to_string(bytes[i]) + ";";
  return found;
}

// Needs gauges[0] to be non-null; the linkage test asserts that.
const GaugeHeader& header() {
  const ModuleLinkage* linkage = linkage_under_test();
  return *linkage->gauges[0];
}

// The list points at element headers, and the cast takes the header to be the start of the whole
// StaticElement. The face test checks the kind that justifies this.
const StaticElement& face() { return *reinterpret_cast<const StaticElement*>(header().element_list[0]); }

// Index 0 is the right switch and 1 the left. Both must be icons for the cast to hold, which the
// switch test checks by kind.
const IconElement& face_child(int index) {
  return *reinterpret_cast<const IconElement*>(face().header.child_list[index]);
}

// The mouse list is named by no record: the host is handed it by
// gauge_install, so the test installs the gauge with a recording host and
// takes the list from that call. Kill must withdraw the same list.
const MouseArea* mouse_list_under_test() {
  // Declared outside the inner block so that it outlives the host, which is given its address.
  struct HostImage {
    uint32_t host_word;
    int32_t size[2];
  } image{0, {327, 317}};
  const MouseArea* list = nullptr;
  {
    // The accessor returns a const table but the recording host takes a mutable one. The host
    // lasts for this block only, so its calls have to be read before the block ends.
    RecordingHost host{const_cast<ImportEntry*>(import_table_under_test())};
    host.install_image = &image;
    abi_call("gauge_install", header().gauge_install, 0u);
    abi_call("gauge_kill", header().gauge_kill);
    // Of the five calls expected, the second installs the mouse list and the fourth withdraws it.
    // The count is tested first, so that calls[1] and calls[3] are read only when they exist.
    if (host.calls.size() != 5 || host.calls[1].slot != kSlotInstallMouseList ||
        host.calls[3].slot != kSlotUnregisterMouseList) {
      ADD_FAILURE() << "install then kill made these calls:\n" << describe(host.calls);
      return nullptr;
    }
    EXPECT_EQ(host.calls[1].args[0], host.calls[3].args[0]) << "kill withdraws the list install handed over";
    // The call was recorded with its argument as an integer, so the list's address is turned back
    // into a pointer here.
    list = reinterpret_cast<const MouseArea*>(static_cast<uintptr_t>(host.calls[1].args[0]));
  }
  // The record is the module's again once the substitute host is gone.
  const_cast<StaticElement&>(face()).host_image = nullptr;
  // With host_image null again, the face test finds the field clear whether it runs before or
  // after this function.
  return list;
}

class StartPanelRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(StartPanelRecords, LinkageListsOneGaugeAndTwoSeparateEmptyRoutines) {
  // A copy, so that clearing the checked fields below leaves the module's own Linkage intact for
  // the other tests.
  ModuleLinkage linkage = *linkage_under_test();
  EXPECT_EQ(linkage.identifier, 0x13u);
  ASSERT_NE(linkage.module_init, nullptr);
  ASSERT_NE(linkage.module_deinit, nullptr);
  EXPECT_NE(reinterpret_cast<const void*>(linkage.module_init), reinterpret_cast<const void*>(linkage.module_deinit))
      << "module_init and module_deinit are two routines";
  ASSERT_NE(linkage.gauges[0], nullptr);
  EXPECT_EQ(linkage.gauges[1], nullptr) << "one gauge, then the end of the list";
  // Both routines may run in any order, any number of times.
  for (int i = 0; i < 3; ++i) {
    // Deinit goes first, so it is also called once with no init before it in this loop.
    abi_call("module_deinit", linkage.module_deinit);
    abi_call("module_init", linkage.module_init);
  }
  // gauges[1] is not cleared, as it has to be zero already; the final check covers it again along
  // with the rest.
  linkage.identifier = 0;
  linkage.module_init = nullptr;
  linkage.module_deinit = nullptr;
  linkage.gauges[0] = nullptr;
  EXPECT_EQ(nonzero_bytes(linkage), "");
}

TEST_F(StartPanelRecords, ImportTableHoldsTheServicesEntryThenTheEnd) {
  // Entry 0 is expected as it stands before a host fills it: id set, pointer null. A zero id with
  // a null pointer ends the table.
  const ImportEntry* table = import_table_under_test();
  EXPECT_EQ(table[0].id, 0x0Fu);
  EXPECT_EQ(table[0].pointer, nullptr) << "the host fills it";
  EXPECT_EQ(table[1].id, 0u);
  EXPECT_EQ(table[1].pointer, nullptr);
}

TEST_F(StartPanelRecords, GaugeHeader) {
  GaugeHeader h = header();
  EXPECT_EQ(h.version, 0x262u);
  ASSERT_NE(h.name, nullptr);
  EXPECT_STREQ(h.name, "Zub.Igniter");
  EXPECT_EQ(h.size_mm, 159u);
  ASSERT_NE(h.element_list, nullptr);
  EXPECT_NE(h.element_list[0], nullptr) << "the face";
  EXPECT_EQ(h.element_list[1], nullptr) << "one element, then the end of the list";
  // The callbacks differ in type, so they are cast to plain pointers for one loop to check.
  const void* callbacks[] = {
      reinterpret_cast<const void*>(h.gauge_query),      reinterpret_cast<const void*>(h.gauge_install),
      reinterpret_cast<const void*>(h.gauge_initialize), reinterpret_cast<const void*>(h.gauge_update),
      reinterpret_cast<const void*>(h.gauge_generate),   reinterpret_cast<const void*>(h.gauge_draw),
      reinterpret_cast<const void*>(h.gauge_kill),
  };
  for (const void* c : callbacks) EXPECT_NE(c, nullptr);
  h.version = 0;
  h.name = nullptr;
  h.element_list = nullptr;
  h.gauge_query = nullptr;
  h.gauge_install = nullptr;
  h.gauge_initialize = nullptr;
  h.gauge_update = nullptr;
  h.gauge_generate = nullptr;
  h.gauge_draw = nullptr;
  h.gauge_kill = nullptr;
  h.size_mm = 0;
  EXPECT_EQ(nonzero_bytes(h), "") << "every other header field is zero";
}

TEST_F(StartPanelRecords, FaceIsAStaticWithTheRightThenTheLeftSwitchAsChildren) {
  // Only the record itself is copied: child_list in the copy still leads to the module's own
  // switch records.
  StaticElement e = face();
  const GaugeHeader* owner = linkage_under_test()->gauges[0];
  EXPECT_EQ(e.header.kind, 0u) << "StaticElement";
  EXPECT_EQ(e.header.resource_id, 0x1000u);
  EXPECT_EQ(e.header.position.x, 0);
  EXPECT_EQ(e.header.position.y, 0);
  EXPECT_EQ(e.header.owner, owner);
  EXPECT_EQ(e.header.failure_list, nullptr);
  EXPECT_EQ(e.header.image_flags, 0x4001u);
  ASSERT_NE(e.header.child_list, nullptr);
  ASSERT_NE(e.header.child_list[0], nullptr);
  ASSERT_NE(e.header.child_list[1], nullptr);
  EXPECT_EQ(e.header.child_list[2], nullptr) << "two children, then the end of the list";
  EXPECT_EQ(e.header.child_list[0]->position.x, 177) << "the right switch comes first";
  EXPECT_EQ(e.header.child_list[1]->position.x, 67) << "then the left switch";
  EXPECT_EQ(e.host_image, nullptr) << "the host's";
  // Only fields with a nonzero expected value are cleared. Position, failure_list and host_image
  // stay as read, so the last check would also report a stray byte in them.
  e.header.kind = 0;
  e.header.resource_id = 0;
  e.header.owner = nullptr;
  e.header.child_list = nullptr;
  e.header.image_flags = 0;
  EXPECT_EQ(nonzero_bytes(e), "") << "every other field of the face is zero";
}

// One row serves both the record test and the callback test, so a switch's child index and
// variable are stated once.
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
  const GaugeHeader* owner = linkage_under_test()->gauges[0];
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    IconElement e = face_child(c.child);
    EXPECT_EQ(e.header.kind, 4u) << "IconElement";
    EXPECT_EQ(e.header.resource_id, 0x2000u);
    EXPECT_EQ(e.header.position.x, c.x);
    EXPECT_EQ(e.header.position.y, c.y);
    EXPECT_EQ(e.header.offset.x, 0);
    EXPECT_EQ(e.header.offset.y, 0);
    EXPECT_EQ(e.header.owner, owner);
    EXPECT_EQ(e.header.child_list, nullptr);
    EXPECT_EQ(e.header.failure_list, nullptr);
    EXPECT_EQ(e.header.image_flags, 0x4003u);
    EXPECT_EQ(e.variable.variable_id, c.variable_id);
    ASSERT_NE(e.callback, nullptr);
    // Compared as bits because -0.0 == 0.0 is true for doubles; a negative zero has its top bit
    // set and would fail here.
    uint64_t setting_bits;
    std::memcpy(&setting_bits, &e.icon_setting, 8);
    EXPECT_EQ(setting_bits, 0u) << "icon_setting 0.0";
    EXPECT_EQ(e.state_count, 2u);
    e.header.kind = 0;
    e.header.resource_id = 0;
    e.header.position = {};
    e.header.owner = nullptr;
    e.header.image_flags = 0;
    e.variable.variable_id = 0;
    e.callback = nullptr;
    e.state_count = 0;
    // Only variable_id was cleared in the variable, so a value preset in the module would show up
    // here.
    EXPECT_EQ(nonzero_bytes(e), "") << "every other field, the variable's value included, is zero";
  }
}

// Both switches name the routine that reads the integer in the variable: 1
// shows START, 0 SHUT DOWN, and any other integer counts as on.
TEST_F(StartPanelRecords, SwitchCallbacksGiveTheLeverState) {
  struct StateCase {
    int32_t integer;
    double state;
  };
  // The values past 1 pin down the rule "nonzero is on": a test for == 1 would fail on 2, and a
  // test for > 0 would fail on -1 and INT32_MIN.
  const StateCase states[] = {{0, 0.0}, {1, 1.0}, {2, 1.0}, {-1, 1.0}, {INT32_MIN, 1.0}, {INT32_MAX, 1.0}};
  for (const SwitchCase& c : kSwitches) {
    SCOPED_TRACE(c.name);
    const IconElement& e = face_child(c.child);
    for (const StateCase& s : states) {
      ModuleVariable v{.variable_id = c.variable_id};
      // The integer's four bytes go in unconverted, since the callback reads an integer there and
      // not a double.
      std::memcpy(v.value, &s.integer, 4);
      double got = abi_call("switch callback", e.callback, &v);
      EXPECT_EQ(got, s.state) << "integer " << s.integer << ": expected " << s.state << ", got " << got;
    }
  }
}

struct AreaCase {
  const char* role;
  MouseArea expected;
};

// The order matters, as entry i of the module's list is compared with row i. Kind 1 opens the
// region, kind 3 closes it and kind 0 ends the list. The label areas leave gaps between them: the
// first reaches 30 + 60 = 90 and the next starts at 95.
const AreaCase kAreas[] = {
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

// Puts a whole entry on one line for failure messages, so that the expected and actual entries can
// be compared by eye. Text too long for the buffer is cut off.
std::string describe(const MouseArea& a) {
  char text[200];
  std::snprintf(text, sizeof text,
                "kind %u x %d y %d width %d height %d cursor %d help 0x%X flags 0x%X event 0x%X handler %p reserved %u",
                a.kind, a.x, a.y, a.width, a.height, a.cursor, a.help_id, a.mouse_flags, a.event_id,
                reinterpret_cast<const void*>(a.handler), a.reserved_40);
  return text;
}

// The list is found as the host is handed it: by gauge_install.
TEST_F(StartPanelRecords, MouseListHasTheWholeGaugeRegionAndFourLabelAreas) {
  const MouseArea* list = mouse_list_under_test();
  // The helper returns null once it has reported an unexpected call sequence, and the entries
  // can't be read then.
  ASSERT_NE(list, nullptr);
  size_t i = 0;
  for (const AreaCase& c : kAreas) {
    // Every byte of the entry counts, handler and reserved field included. The loop runs over the
    // expected rows, not up to an end mark, so both closing entries are compared like the others.
    SCOPED_TRACE(c.role);
    EXPECT_EQ(std::memcmp(&list[i], &c.expected, sizeof(MouseArea)), 0)
        << "entry " << i + 1 << "\nexpected " << describe(c.expected) << "\n     got " << describe(list[i]);
    ++i;
  }
}

}  // namespace

// Every record of the navigation indicator, reached from Linkage as the host
// reaches it, against the values of the gauge's face-and-wiring tables typed
// in here. Later cases call the routines the records name, through the ABI
// guard, to tell them apart by what they do.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "guarded_test_calls.h"
#include "module_under_test.h"
#include "record_walk.h"
#include "recording_host.h"

namespace {

// Gives a pointer in the 32-bit form in which recorded call arguments are held, for comparison
// with them. The value is complete only where pointers are 32 bits wide.
uint32_t addr(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// Looks at raw bytes, so it serves reserved fields of any type; a length of zero counts as all
// zero.
bool all_zero(const void* p, size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// Wants the id in the first four bytes and nothing but zeros behind it. A variable into which a
// nonzero value has been written no longer matches.
bool variable_is(const ModuleVariable& v, uint32_t id) {
  return v.variable_id == id && all_zero(reinterpret_cast<const char*>(&v) + 4, sizeof v - 4);
}

// Both helpers follow the pointers anew on each call and take the first gauge and its first
// element, without a null check.
GaugeHeader* header() { return linkage_under_test()->gauges[0]; }
ElementHeader* root() { return header()->element_list[0]; }

// The tree in the order a parent-first walk meets it.
std::vector<ElementHeader*> walk() {
  // Collects an element before its children. A null child_list marks a leaf, and a null entry ends
  // a list. The lambda gets itself as an argument because it can't name itself. An element
  // reachable by two paths appears twice, and the tree must have no cycles for the recursion to
  // end.
  std::vector<ElementHeader*> order;
  auto visit = [&](auto& self, ElementHeader* e) -> void {
    order.push_back(e);
    if (e->child_list)
      for (ElementHeader* const* child = e->child_list; *child; ++child) self(self, *child);
  };
  visit(visit, root());
  return order;
}

// Each value is the element's position in walk(), so the order here must follow the tree: the
// face, its readout, then the chain from the card down to the glide slope bar.
enum Role { kFace, kReadout, kCard, kNavFlag, kBcLamp, kGsFlag, kFrom, kTo, kCourseBar, kGlideSlopeBar };

// Finds the element by its position and views it as the full record type. The cast isn't checked,
// so T has to be the type that belongs to the role. A tree that is too short makes at() throw.
template <typename T>
T& element(Role role) {
  return *reinterpret_cast<T*>(walk().at(role));
}

// Every test gets a new RecordingHost on the module's import table, but the module's records are
// shared by the whole program. A test that writes to a record has to put it back.
class NavRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
  RecordingHost host{import_table_under_test()};
};

TEST_F(NavRecords, LinkageAndHeader) {
  // A fatal failure in the linkage check ends the test before header() follows the gauges pointer.
  ASSERT_NO_FATAL_FAILURE(
      expect_linkage(*linkage_under_test(), {.identifier = 0x13, .one_routine_for_init_and_deinit = true}));
  expect_gauge_header(*header(), {.version = 0x262, .name = "ZEPT_NAVDIAL", .size_mm = 57});
}

TEST_F(NavRecords, ElementTreeHeaders) {
  struct Expected {
    const char* name;
    uint32_t kind;
    uint32_t resource_id;
    int32_t x, y, offset_x, offset_y;
    uint32_t image_flags;
    size_t children;  // 0: null child list
  };
  // Rows are in walk order, the same order as Role, and are matched to elements by index.
  const Expected expected[] = {
      {"nav_face", 0, 0x1000, 0, 0, 0, 0, 0x4001, 2},
      {"course_readout", 2, 0xFFFFFFFF, 120, 68, 0, 0, 0x0004, 0},
      {"course_card", 1, 0x2000, 151, 151, 128, 128, 0x4001, 1},
      {"nav_flag_icon", 4, 0x4540, 155, 100, 0, 0, 0x4001, 1},
      {"bc_lamp_icon", 4, 0x4450, 90, 170, 0, 0, 0x4001, 1},
      {"gs_flag_icon", 4, 0x4320, 90, 125, 0, 0, 0x4001, 1},
      {"from_icon", 4, 0x4210, 175, 180, 0, 0, 0x4001, 1},
      {"to_icon", 4, 0x4100, 175, 100, 0, 0, 0x4001, 1},
      {"course_bar", 3, 0x3000, 147, 85, 10, 10, 0x4003, 1},
      {"glide_slope_bar", 3, 0x3100, 85, 148, 10, 10, 0x4003, 0},
  };
  std::vector<ElementHeader*> order = walk();
  // Stops on a different count, since the loops below use one index for both order and expected.
  ASSERT_EQ(order.size(), std::size(expected)) << "elements reached from the root";
  // Compares each pair once. With the count already right, this shows that ten separate elements
  // were reached.
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i + 1; j < order.size(); ++j) EXPECT_NE(order[i], order[j]) << "element reached twice";

  // Taken from the root and compared as a pointer with that of each element, so an equal copy of
  // the list would fail.
  const FailureEntry* failures = root()->failure_list;
  ASSERT_NE(failures, nullptr);
  for (size_t i = 0; i < order.size(); ++i) {
    const ElementHeader& e = *order[i];
    const Expected& x = expected[i];
    SCOPED_TRACE(x.name);
    EXPECT_EQ(e.kind, x.kind);
    EXPECT_EQ(e.resource_id, x.resource_id) << std::hex << "expected 0x" << x.resource_id << ", got 0x" << e.resource_id;
    EXPECT_EQ(e.position.x, x.x);
    EXPECT_EQ(e.position.y, x.y);
    EXPECT_EQ(e.offset.x, x.offset_x);
    EXPECT_EQ(e.offset.y, x.offset_y);
    EXPECT_EQ(e.image_flags, x.image_flags) << std::hex << "expected 0x" << x.image_flags << ", got 0x" << e.image_flags;
    EXPECT_EQ(e.owner, header());
    EXPECT_EQ(e.failure_list, failures) << "every element names the one failure list";
    EXPECT_TRUE(all_zero(e.reserved_16, sizeof e.reserved_16));
    EXPECT_EQ(e.reserved_36, 0u);
    EXPECT_EQ(e.reserved_52, 0u);
    EXPECT_EQ(e.reserved_56, 0u);
    // A childless element must have no list at all; a list that holds just the terminator is not
    // accepted.
    if (x.children == 0) {
      EXPECT_EQ(e.child_list, nullptr) << "no children: null list";
    } else {
      ASSERT_NE(e.child_list, nullptr);
      // Entries before the terminator are checked one by one, so a list that ends early is noticed
      // as well as one that runs on.
      for (size_t c = 0; c < x.children; ++c) EXPECT_NE(e.child_list[c], nullptr) << "child " << c;
      EXPECT_EQ(e.child_list[x.children], nullptr) << "list ends after " << x.children;
    }
  }
  // The root's two children, readout first; every other list is the chain.
  EXPECT_EQ(order[kFace]->child_list[0], order[kReadout]);
  EXPECT_EQ(order[kFace]->child_list[1], order[kCard]);
  // The roles are consecutive, so r + 1 is the next link: the card at 2 must lead to the nav flag
  // at 3. The glide slope bar is left out because it ends the chain.
  for (Role r : {kCard, kNavFlag, kBcLamp, kGsFlag, kFrom, kTo, kCourseBar})
    EXPECT_EQ(order[r]->child_list[0], order[r + 1]) << "chain link after element " << r;

  // The zero entry is part of the comparison, because it closes the list.
  const FailureEntry expected_failures[] = {{1, 2, 0}, {10, 1, 0}, {0, 0, 0}};
  for (size_t i = 0; i < std::size(expected_failures); ++i) {
    EXPECT_EQ(failures[i].key, expected_failures[i].key) << "failure entry " << i;
    EXPECT_EQ(failures[i].action, expected_failures[i].action) << "failure entry " << i;
    EXPECT_EQ(failures[i].reserved_8, 0u) << "failure entry " << i;
  }
}

TEST_F(NavRecords, FaceReadoutAndCard) {
  auto& face = element<StaticElement>(kFace);
  EXPECT_EQ(face.host_image, nullptr) << "the host's until install";
  EXPECT_TRUE(all_zero(face.reserved_64, sizeof face.reserved_64));

  auto& readout = element<StringElement>(kReadout);
  EXPECT_TRUE(variable_is(readout.variables[0], 0x2D));
  EXPECT_TRUE(variable_is(readout.variables[1], 0));
  EXPECT_TRUE(variable_is(readout.variables[2], 0));
  EXPECT_TRUE(all_zero(readout.reserved_144, sizeof readout.reserved_144));
  EXPECT_NE(readout.callback, nullptr);
  // RecordsNameTheirRoutines points this field at its own buffer and sets it back to null, which
  // this check depends on when both run in one program.
  EXPECT_EQ(readout.text_buffer, nullptr) << "the host's";
  EXPECT_EQ(readout.reserved_188, 0u);
  EXPECT_EQ(readout.width, 60);
  EXPECT_EQ(readout.height, 23);
  EXPECT_TRUE(all_zero(readout.reserved_200, sizeof readout.reserved_200));
  EXPECT_EQ(readout.text_colour, 0x0000FF00u);
  EXPECT_EQ(readout.background_colour, 0x00000000u);
  EXPECT_EQ(readout.third_colour, 0x005C5C5Cu);
  EXPECT_TRUE(all_zero(readout.reserved_220, sizeof readout.reserved_220));
  // The initializer fills the rest of the array with NULs, and memcmp covers all 32 bytes, so
  // leftovers behind the name would fail.
  const char font[32] = {'A', 'r', 'i', 'a', 'l'};
  EXPECT_EQ(std::memcmp(readout.font_face, font, sizeof font), 0) << "\"Arial\" and 27 NULs";
  EXPECT_EQ(readout.font_weight, 400u);
  EXPECT_EQ(readout.charset, 1u);
  EXPECT_EQ(readout.text_format, 0x25u);
  EXPECT_EQ(readout.char_count, 3u);
  EXPECT_TRUE(all_zero(readout.reserved_296, sizeof readout.reserved_296));

  auto& card = element<NeedleElement>(kCard);
  EXPECT_TRUE(variable_is(card.variable, 0x2D));
  EXPECT_EQ(card.reserved_88, 0u);
  EXPECT_NE(card.callback, nullptr);
  EXPECT_TRUE(all_zero(card.reserved_96, sizeof card.reserved_96));
  EXPECT_EQ(card.reference_point.x, 150);
  EXPECT_EQ(card.reference_point.y, 52);
  EXPECT_EQ(card.scale_table, nullptr);
  EXPECT_EQ(card.scale_count, 0u);
  EXPECT_EQ(card.needle_setting, 1);
  EXPECT_TRUE(all_zero(card.reserved_124, sizeof card.reserved_124));
}

TEST_F(NavRecords, IconsAndSliders) {
  // icon_setting 1.0 as the host reads its bytes.
  const unsigned char one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  for (Role r : {kNavFlag, kBcLamp, kGsFlag, kFrom, kTo}) {
    SCOPED_TRACE(::testing::Message() << "icon " << r);
    auto& icon = element<IconElement>(r);
    EXPECT_TRUE(variable_is(icon.variable, 0)) << "own variable names nothing";
    EXPECT_NE(icon.callback, nullptr);
    EXPECT_TRUE(all_zero(icon.reserved_92, sizeof icon.reserved_92));
    unsigned char setting[8];
    // The bytes are copied out and compared as bytes, which pins the stored pattern and not just a
    // value that compares equal to 1.0.
    std::memcpy(setting, &icon.icon_setting, 8);
    EXPECT_EQ(std::memcmp(setting, one, 8), 0) << "icon_setting 1.0, bytes 00 00 00 00 00 00 F0 3F";
    EXPECT_EQ(icon.reserved_108, 0u);
    EXPECT_EQ(icon.state_count, 2u);
    EXPECT_TRUE(all_zero(icon.reserved_116, sizeof icon.reserved_116));
  }

  struct Axis {
    uint32_t variable_id;
    double scale;
  };
  struct Expected {
    Role role;
    Axis x, y;
  };
  // Each slider moves along one axis only: the course bar along x with variable 0x28, the glide
  // slope bar along y with 0x29. The idle axis has id 0 and scale 0. The scales can be compared
  // exactly because 0.5 has an exact binary form.
  const Expected sliders[] = {
      {kCourseBar, {0x28, 0.5}, {0, 0.0}},
      {kGlideSlopeBar, {0, 0.0}, {0x29, 0.5}},
  };
  for (const Expected& s : sliders) {
    SCOPED_TRACE(::testing::Message() << "slider " << s.role);
    auto& slider = element<SliderElement>(s.role);
    // Pairs each axis of the record with its expected values, so both go through the same checks.
    const std::pair<const SliderAxis*, Axis> axes[] = {{&slider.x_axis, s.x}, {&slider.y_axis, s.y}};
    for (auto [axis, want] : axes) {
      EXPECT_TRUE(variable_is(axis->variable, want.variable_id)) << "variable " << want.variable_id;
      EXPECT_EQ(axis->callback, nullptr);
      EXPECT_EQ(axis->scale, want.scale);
      EXPECT_EQ(axis->reserved_40, 0u);
    }
    EXPECT_TRUE(all_zero(slider.reserved_148, sizeof slider.reserved_148));
  }
}

TEST_F(NavRecords, MouseAreas) {
  struct Expected {
    uint32_t kind;
    int32_t x, y, width, height, cursor;
    uint32_t help_id, mouse_flags, event_id;
    // Does double duty: zero says that the handler must be null, any other value is the event to
    // look for in the host's calls.
    uint32_t sends;  // event the handler sends; 0: no handler
  };
  // The areas that can be clicked are at index 1 and 3, and the entry of kind 0 ends the list.
  const Expected expected[] = {
      {1, 0, 0, 0, 0, -1, 0, 0, 0, 0},
      {1, 10, 240, 20, 40, 2, 0, 0x20200000, 0, 0x1007E},
      {3, 0, 0, 0, 0, -1, 0, 0, 0, 0},
      {1, 30, 240, 20, 40, 1, 0, 0x20200000, 0, 0x1007F},
      {3, 0, 0, 0, 0, -1, 0, 0, 0, 0},
      {3, 0, 0, 0, 0, -1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, -1, 0, 0, 0, 0},
  };
  // The mouse list is not in the header: install hands it to the host.
  const MouseArea* list = mouse_list_under_test(*header(), import_table_under_test(), 302, 302);
  // The loop reads entries right away, so a null list has to end the test here.
  ASSERT_NE(list, nullptr);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const MouseArea& a = list[i];
    const Expected& x = expected[i];
    SCOPED_TRACE(::testing::Message() << "mouse entry " << i + 1);
    EXPECT_EQ(a.kind, x.kind);
    EXPECT_EQ(a.x, x.x);
    EXPECT_EQ(a.y, x.y);
    EXPECT_EQ(a.width, x.width);
    EXPECT_EQ(a.height, x.height);
    EXPECT_EQ(a.cursor, x.cursor);
    EXPECT_EQ(a.help_id, x.help_id);
    EXPECT_EQ(a.mouse_flags, x.mouse_flags) << std::hex << "expected 0x" << x.mouse_flags << ", got 0x" << a.mouse_flags;
    EXPECT_EQ(a.event_id, x.event_id);
    EXPECT_EQ(a.reserved_40, 0u);
    if (x.sends == 0) {
      EXPECT_EQ(a.handler, nullptr);
      // Entries without a handler are done; calling through the null pointer would crash.
      continue;
    }
    ASSERT_NE(a.handler, nullptr);
    // Drops what was recorded earlier, so the comparison sees the calls of this one handler.
    host.calls.clear();
    uint32_t result = abi_call("knob handler", a.handler, 0u, 0u);
    EXPECT_EQ(result, 0u);
    // The handler must make exactly this one call, the event with the value 1. A further call
    // would make the vectors differ.
    const std::vector<ServiceCall> sent{{kSlotSendEvent, {x.sends, 1}}};
    EXPECT_EQ(host.calls, sent) << "expected:\n" << describe(sent) << "got:\n" << describe(host.calls);
  }
  // The two halves adjoin at x = 30 without overlapping.
  EXPECT_EQ(list[1].x + list[1].width, list[3].x);
}

// Module-level variables, through initialize and update: the four are
// refreshed after the tree in the order 0x2C, 0x2B, 0x2A, 0x2E.
TEST_F(NavRecords, ModuleVariablesFollowTheTree) {
  // Initialize and update are expected to work alike, one call for the element tree and then one
  // for each variable, and differ just in the host slots they use.
  struct Service {
    const char* name;
    GaugeRoutine routine;
    int tree_slot;
    int variable_slot;
  };
  const Service services[] = {
      {"gauge_initialize", header()->gauge_initialize, kSlotInitializeElements, kSlotInitializeVariable},
      {"gauge_update", header()->gauge_update, kSlotUpdateElements, kSlotLookupVariable},
  };
  const uint32_t order[] = {0x2C, 0x2B, 0x2A, 0x2E};
  for (const Service& s : services) {
    SCOPED_TRACE(s.name);
    host.calls.clear();
    abi_call(s.name, s.routine);
    // One tree call and four variable calls. The test stops on any other number because the loop
    // below reads up to host.calls[4].
    ASSERT_EQ(host.calls.size(), 5u) << describe(host.calls);
    EXPECT_EQ(host.calls[0], (ServiceCall{s.tree_slot, {addr(root())}}));
    for (size_t i = 0; i < std::size(order); ++i) {
      EXPECT_EQ(host.calls[i + 1].slot, s.variable_slot);
      // The recorded argument is the variable's address as a 32-bit number. Turning it back into a
      // pointer lets the test read which variable was passed.
      auto* v = reinterpret_cast<ModuleVariable*>(static_cast<uintptr_t>(host.calls[i + 1].args.at(0)));
      EXPECT_EQ(v->variable_id, order[i]) << std::hex << "variable " << i << ": expected 0x" << order[i];
    }
  }
}

// What the routines that the records name do, frame by frame: each icon's
// callback gives its own column of states, the card turns by 360 minus the
// course and the readout writes "%03d".
TEST_F(NavRecords, RecordsNameTheirRoutines) {
  // The first four fields are what the host reports, the other five the state expected from each
  // icon.
  struct Frame {
    int32_t nav_status, to_from, nav_flags;
    double gs_signal;
    double nav_flag, bc_lamp, gs_flag, from, to;
  };
  // No two icons have the same column over the four frames, so callbacks swapped between two
  // records would be noticed. For example, from gives 0, 0, 1, 0 and to gives 0, 1, 1, 0, which
  // differ in the second frame alone.
  const Frame frames[] = {
      {0x00, 0, 0x00, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0},
      {0x00, 1, 0x08, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0},
      {0x04, 2, 0x80, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0},
      {0x00, 0, 0x00, 2.0, 0.0, 1.0, 2.0, 0.0, 0.0},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    SCOPED_TRACE(::testing::Message() << "frame " << i);
    // Empties the host's values so that nothing set for the previous frame carries over.
    host.variable_values.clear();
    host.set_variable_s32(0x2A, f.nav_status);
    host.set_variable_s32(0x2B, f.to_from);
    host.set_variable_s32(0x2E, f.nav_flags);
    host.set_variable_f64(0x2C, f.gs_signal);
    // Has to run between setting the values and calling the icons, because the update is what asks
    // the host for the module-level variables.
    abi_call("gauge_update", header()->gauge_update);
    const std::pair<Role, double> states[] = {
        {kNavFlag, f.nav_flag}, {kBcLamp, f.bc_lamp}, {kGsFlag, f.gs_flag}, {kFrom, f.from}, {kTo, f.to}};
    for (auto [role, want] : states) {
      auto& icon = element<IconElement>(role);
      // The callback is passed the icon's own variable, whose id is 0, so the differing states
      // can't come from that id.
      double got = abi_call("icon callback", icon.callback, &icon.variable);
      EXPECT_EQ(got, want) << "icon " << role << ": expected " << want << ", got " << got;
    }
  }

  auto& card = element<NeedleElement>(kCard);
  // 360 - 90 = 270.
  EXPECT_EQ(abi_call("card callback", card.callback, 90.0), 270.0);
  auto& readout = element<StringElement>(kReadout);
  char text[16] = {};
  // Stands in for the buffer that the host would supply; the callback needs somewhere to write its
  // digits.
  readout.text_buffer = text;
  // The course is returned unchanged, and the text is written on the side.
  EXPECT_EQ(abi_call("readout callback", readout.callback, 90.0), 90.0);
  // The record outlives this test and text doesn't, so the pointer is cleared before the buffer
  // goes out of scope.
  readout.text_buffer = nullptr;
  EXPECT_STREQ(text, "090");
}

}  // namespace

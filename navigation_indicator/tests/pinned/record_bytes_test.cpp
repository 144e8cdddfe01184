// Every record of the navigation indicator, reached from Linkage as the host
// reaches it, compared byte for byte (expect_record) with expected records
// typed from the gauge's face-and-wiring tables. Later cases call the
// routines the records name, through the ABI guard, to tell them apart by
// what they do.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bitmaps.h"
#include "expect_record.h"
#include "guarded_test_calls.h"
#include "module_under_test.h"
#include "record_walk.h"
#include "recording_host.h"

namespace {

uint32_t addr(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

GaugeHeader* header() { return linkage_under_test()->gauges[0]; }
ElementHeader* root() { return header()->element_list[0]; }

// The tree in the order a parent-first walk meets it.
std::vector<ElementHeader*> walk() {
  std::vector<ElementHeader*> order;
  auto visit = [&](auto& self, ElementHeader* e) -> void {
    order.push_back(e);
    if (e->child_list)
      for (ElementHeader* const* child = e->child_list; *child; ++child) self(self, *child);
  };
  visit(visit, root());
  return order;
}

enum Role { kFace, kReadout, kCard, kNavFlag, kBcLamp, kGsFlag, kFrom, kTo, kCourseBar, kGlideSlopeBar };

template <typename T>
T& element(Role role) {
  return *reinterpret_cast<T*>(walk().at(role));
}

StaticElement& root_as_static() { return *reinterpret_cast<StaticElement*>(root()); }

struct ElementCase {
  const char* name;
  ElementHeader header;  // owner, child_list and failure_list come from the walk
  size_t children;       // 0: null child list
};

// In the order of the tree.
const ElementCase kElements[] = {
    {"nav_face", {.kind = kStaticElement, .resource_id = kNavFaceBitmap, .image_flags = 0x4001}, 2},
    {"course_readout",
     {.kind = kStringElement, .resource_id = 0xFFFFFFFF, .position = {120, 68}, .image_flags = 0x0004}, 0},
    {"course_card",
     {.kind = kNeedleElement, .resource_id = kCourseCardBitmap, .position = {151, 151}, .offset = {128, 128}, .image_flags = 0x4001},
     1},
    {"nav_flag_icon", {.kind = kIconElement, .resource_id = kNavFlagBitmap, .position = {155, 100}, .image_flags = 0x4001}, 1},
    {"bc_lamp_icon", {.kind = kIconElement, .resource_id = kBcLampBitmap, .position = {90, 170}, .image_flags = 0x4001}, 1},
    {"gs_flag_icon", {.kind = kIconElement, .resource_id = kGsFlagBitmap, .position = {90, 125}, .image_flags = 0x4001}, 1},
    {"from_icon", {.kind = kIconElement, .resource_id = kFromIconBitmap, .position = {175, 180}, .image_flags = 0x4001}, 1},
    {"to_icon", {.kind = kIconElement, .resource_id = kToIconBitmap, .position = {175, 100}, .image_flags = 0x4001}, 1},
    {"course_bar",
     {.kind = kSliderElement, .resource_id = kCourseBarBitmap, .position = {147, 85}, .offset = {10, 10}, .image_flags = 0x4003},
     1},
    {"glide_slope_bar",
     {.kind = kSliderElement, .resource_id = kGlideSlopeBarBitmap, .position = {85, 148}, .offset = {10, 10}, .image_flags = 0x4003},
     0},
};

// The element's expected header: every element is owned by the gauge's
// header and names the one failure list; its child list is checked by
// ElementTree.
ElementHeader expected_header(Role role) {
  ElementHeader h = kElements[role].header;
  h.owner = header();
  h.failure_list = root()->failure_list;
  h.child_list = walk().at(role)->child_list;
  return h;
}

class NavRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
  RecordingHost host{import_table_under_test()};
};

TEST_F(NavRecords, LinkageAndHeader) {
  ASSERT_NO_FATAL_FAILURE(
      expect_linkage(*linkage_under_test(), {.identifier = 0x13, .one_routine_for_init_and_deinit = true}));
  expect_gauge_header(*header(), {.version = 0x262, .name = "ZEPT_NAVDIAL", .size_mm = 57});
}

// Read with no host bound, as the host finds it before it binds.
TEST(NavImportTable, HoldsTheServicesEntryThenTheEnd) { expect_import_table(import_table_under_test(), {0x0F}); }

TEST_F(NavRecords, ElementTree) {
  std::vector<ElementHeader*> order = walk();
  ASSERT_EQ(order.size(), std::size(kElements)) << "elements reached from the root";
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i + 1; j < order.size(); ++j)
      // cppcheck-suppress containerOutOfBounds ; j < order.size(), which cppcheck loses after ASSERT_EQ
      EXPECT_NE(order[i], order[j]) << "element reached twice";
  for (size_t i = 0; i < order.size(); ++i) {
    const ElementHeader& e = *order[i];
    const ElementCase& x = kElements[i];
    SCOPED_TRACE(x.name);
    EXPECT_EQ(e.kind, x.header.kind);
    EXPECT_EQ(e.failure_list, root()->failure_list) << "every element names the one failure list";
    if (x.children == 0) {
      EXPECT_EQ(e.child_list, nullptr) << "no children: null list";
    } else {
      ASSERT_NE(e.child_list, nullptr);
      for (size_t c = 0; c < x.children; ++c) EXPECT_NE(e.child_list[c], nullptr) << "child " << c;
      EXPECT_EQ(e.child_list[x.children], nullptr) << "list ends after " << x.children;
    }
  }
  // The root's two children, readout first; every other list is the chain.
  EXPECT_EQ(order[kFace]->child_list[0], order[kReadout]);
  EXPECT_EQ(order[kFace]->child_list[1], order[kCard]);
  for (Role r : {kCard, kNavFlag, kBcLamp, kGsFlag, kFrom, kTo, kCourseBar})
    EXPECT_EQ(order[r]->child_list[0], order[r + 1]) << "chain link after element " << r;

  const FailureEntry expected_failures[] = {{.key = 1, .action = 2}, {.key = 10, .action = 1}, {}};
  expect_records(root()->failure_list, expected_failures);
}

TEST_F(NavRecords, FaceReadoutAndCard) {
  const auto& face = element<StaticElement>(kFace);
  expect_record(face, StaticElement{.header = expected_header(kFace), .host_image = nullptr});  // the host's until install

  const auto& readout = element<StringElement>(kReadout);
  ASSERT_NE(readout.callback, nullptr);  // what it does: RecordsNameTheirRoutines
  expect_record(readout, StringElement{
                             .header = expected_header(kReadout),
                             .variables = {{.variable_id = 0x2D}, {.variable_id = 0}, {.variable_id = 0}},
                             .callback = readout.callback,
                             .text_buffer = nullptr,  // the host's
                             .width = 60,
                             .height = 23,
                             .text_colour = 0x0000FF00,
                             .background_colour = 0x00000000,
                             .third_colour = 0x005C5C5C,
                             .font_face = "Arial",  // and 27 NULs
                             .font_weight = 400,
                             .charset = 1,
                             .text_format = 0x25,
                             .char_count = 3,
                         });

  const auto& card = element<NeedleElement>(kCard);
  ASSERT_NE(card.callback, nullptr);  // what it does: RecordsNameTheirRoutines
  expect_record(card, NeedleElement{
                          .header = expected_header(kCard),
                          .variable = {.variable_id = 0x2D},
                          .callback = card.callback,
                          .reference_point = {150, 52},
                          .scale_table = nullptr,
                          .scale_count = 0,
                          .needle_setting = 1,
                      });
}

TEST_F(NavRecords, IconsAndSliders) {
  // The icons' own variables name nothing; icon_setting 1.0 is the bytes
  // 00 00 00 00 00 00 F0 3F at offsets 100 to 107.
  for (Role r : {kNavFlag, kBcLamp, kGsFlag, kFrom, kTo}) {
    SCOPED_TRACE(kElements[r].name);
    const auto& icon = element<IconElement>(r);
    ASSERT_NE(icon.callback, nullptr);  // what it does: RecordsNameTheirRoutines
    expect_record(icon, IconElement{
                            .header = expected_header(r),
                            .variable = {.variable_id = 0},
                            .callback = icon.callback,
                            .icon_setting = 1.0,
                            .state_count = 2,
                        });
  }

  struct SliderCase {
    Role role;
    SliderAxis x_axis, y_axis;
  };
  const SliderCase sliders[] = {
      {kCourseBar, {.variable = {.variable_id = 0x28}, .scale = 0.5}, {.variable = {.variable_id = 0}, .scale = 0.0}},
      {kGlideSlopeBar, {.variable = {.variable_id = 0}, .scale = 0.0}, {.variable = {.variable_id = 0x29}, .scale = 0.5}},
  };
  for (const SliderCase& s : sliders) {
    SCOPED_TRACE(kElements[s.role].name);
    expect_record(element<SliderElement>(s.role),
                  SliderElement{.header = expected_header(s.role), .x_axis = s.x_axis, .y_axis = s.y_axis});
  }
}

TEST_F(NavRecords, MouseAreas) {
  // The mouse list is not in the header: install hands it to the host.
  const MouseArea* list = mouse_list_under_test(*header(), import_table_under_test(), 302, 302);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list[1].handler, nullptr);
  ASSERT_NE(list[3].handler, nullptr);
  const MouseAreaCase areas[] = {
      {"whole gauge", {.kind = kMouseRegion, .cursor = -1}},
      {"knob, left half",
       {.kind = kMouseRegion, .x = 10, .y = 240, .width = 20, .height = 40, .cursor = 2, .mouse_flags = 0x20200000,
        .handler = list[1].handler}},
      {"end of the left half", {.kind = kMouseEndOfRegion, .cursor = -1}},
      {"knob, right half",
       {.kind = kMouseRegion, .x = 30, .y = 240, .width = 20, .height = 40, .cursor = 1, .mouse_flags = 0x20200000,
        .handler = list[3].handler}},
      {"end of the right half", {.kind = kMouseEndOfRegion, .cursor = -1}},
      {"end of the whole gauge", {.kind = kMouseEndOfRegion, .cursor = -1}},
      {"end of list", {.kind = kMouseEndOfList, .cursor = -1}},
  };
  expect_mouse_areas(list, areas);

  // Each half's handler sends its own event.
  const std::pair<const MouseArea*, uint32_t> handlers[] = {{&list[1], 0x1007E}, {&list[3], 0x1007F}};
  for (auto [area, event] : handlers) {
    SCOPED_TRACE(::testing::Message() << "handler at x " << area->x);
    host.calls.clear();
    uint32_t result = abi_call("knob handler", area->handler, 0u, 0u);
    EXPECT_EQ(result, 0u);
    const std::vector<ServiceCall> sent{{kSlotSendEvent, {event, 1}}};
    EXPECT_EQ(host.calls, sent) << "expected:\n" << describe(sent) << "got:\n" << describe(host.calls);
  }
  // The two halves adjoin at x = 30 without overlapping.
  EXPECT_EQ(list[1].x + list[1].width, list[3].x);
}

// Module-level variables, through initialize and update: the four are
// refreshed after the tree in the order 0x2C, 0x2B, 0x2A, 0x2E.
TEST_F(NavRecords, ModuleVariablesFollowTheTree) {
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
    ASSERT_EQ(host.calls.size(), 5u) << describe(host.calls);
    EXPECT_EQ(host.calls[0], (ServiceCall{s.tree_slot, {addr(root())}}));
    for (size_t i = 0; i < std::size(order); ++i) {
      EXPECT_EQ(host.calls[i + 1].slot, s.variable_slot);
      auto* v = reinterpret_cast<ModuleVariable*>(static_cast<uintptr_t>(host.calls[i + 1].args.at(0)));
      EXPECT_EQ(v->variable_id, order[i]) << std::hex << "variable " << i << ": expected 0x" << order[i];
    }
  }
}

// What the routines that the records name do, frame by frame: each icon's
// callback gives its own column of states, the card turns by 360 minus the
// course and the readout writes "%03d".
TEST_F(NavRecords, RecordsNameTheirRoutines) {
  struct Frame {
    int32_t nav_status, to_from, nav_flags;
    double gs_signal;
    double nav_flag, bc_lamp, gs_flag, from, to;
  };
  const Frame frames[] = {
      {0x00, 0, 0x00, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0},
      {0x00, 1, 0x08, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0},
      {0x04, 2, 0x80, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0},
      {0x00, 0, 0x00, 2.0, 0.0, 1.0, 2.0, 0.0, 0.0},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    SCOPED_TRACE(::testing::Message() << "frame " << i);
    host.variable_values.clear();
    host.set_variable_s32(0x2A, f.nav_status);
    host.set_variable_s32(0x2B, f.to_from);
    host.set_variable_s32(0x2E, f.nav_flags);
    host.set_variable_f64(0x2C, f.gs_signal);
    abi_call("gauge_update", header()->gauge_update);
    const std::pair<Role, double> states[] = {
        {kNavFlag, f.nav_flag}, {kBcLamp, f.bc_lamp}, {kGsFlag, f.gs_flag}, {kFrom, f.from}, {kTo, f.to}};
    for (auto [role, want] : states) {
      auto& icon = element<IconElement>(role);
      double got = abi_call("icon callback", icon.callback, &icon.variable);
      EXPECT_EQ(got, want) << "icon " << role << ": expected " << want << ", got " << got;
    }
  }

  auto& card = element<NeedleElement>(kCard);
  EXPECT_EQ(abi_call("card callback", card.callback, 90.0), 270.0);
  auto& readout = element<StringElement>(kReadout);
  char text[16] = {};
  readout.text_buffer = text;
  EXPECT_EQ(abi_call("readout callback", readout.callback, 90.0), 90.0);
  readout.text_buffer = nullptr;
  EXPECT_STREQ(text, "090");
}

// The TO and FROM latches are module-wide and never reset: ending the
// installation and installing the gauge again leaves both as they were.
TEST_F(NavRecords, TriangleLatchesHoldOverKillAndALaterInstall) {
  struct HostImage {
    uint32_t host_word;
    int32_t size[2];
  } image{0, {302, 302}};
  host.install_image = &image;
  auto& to = element<IconElement>(kTo);
  auto& from = element<IconElement>(kFrom);
  auto states_after_update = [&](int32_t to_from_code) {
    host.variable_values.clear();
    host.set_variable_s32(0x2A, 0);
    host.set_variable_s32(0x2B, to_from_code);
    abi_call("gauge_update", header()->gauge_update);
    return std::pair{abi_call("to_icon_state", to.callback, &to.variable),
                     abi_call("from_icon_state", from.callback, &from.variable)};
  };
  // Code 3 sets and clears neither latch: it shows what they hold.
  constexpr int32_t kKeepsBoth = 3;

  states_after_update(1);  // latch TO
  states_after_update(2);  // latch FROM; TO holds
  EXPECT_EQ(states_after_update(kKeepsBoth), (std::pair{1.0, 1.0})) << "both latched before kill";

  abi_call("gauge_kill", header()->gauge_kill);
  abi_call("gauge_install", header()->gauge_install, 0u);
  abi_call("gauge_initialize", header()->gauge_initialize);
  EXPECT_EQ(states_after_update(kKeepsBoth), (std::pair{1.0, 1.0})) << "after kill and a new install";

  EXPECT_EQ(states_after_update(0), (std::pair{0.0, 0.0})) << "code 0 clears both";
  abi_call("gauge_kill", header()->gauge_kill);
  abi_call("gauge_install", header()->gauge_install, 0u);
  EXPECT_EQ(states_after_update(kKeepsBoth), (std::pair{0.0, 0.0})) << "cleared latches stay clear over kill and install";

  abi_call("gauge_kill", header()->gauge_kill);
  root_as_static().host_image = nullptr;  // the module's record again
}

}  // namespace

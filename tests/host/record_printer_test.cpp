/*
 * Checks the text printed for a gauge's records. The first test fills a fake module in memory, has
 * validate_module turn it into a graph, and looks for pieces of each element's text. The second
 * parses a mouse list and compares the whole text of its tree. Fields must be set before
 * validating or parsing, since the text is made from that result.
 */
#include "record_printer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "built_in_catalogue.h"
#include "fake_module.h"

namespace {

// Each element's text holds its own fields, at its depth in the tree.
TEST(RecordPrinter, PrintsEveryElementsOwnFields) {
  auto m = std::make_unique<FakeModule>();
  // Adds the string as the third child of the face, which gives four elements: static, needle,
  // icon and string, at indices 0 to 3 in the cases below.
  m->face_children[2] = &m->string.header;
  m->needle.variable.variable_id = 0x89;
  set_variable_f64(m->needle.variable, 12.5);
  m->needle.needle_setting = 6;
  m->needle.reference_point = {77, 8};
  m->scale[1] = {.x = 40, .y = 41, .value = 66000.0};
  m->icon.variable.variable_id = 0x84;
  set_variable_s32(m->icon.variable, 1);
  m->icon.icon_setting = 1.0;
  // Only the first of the string's variables gets an id, and one that the catalogue lacks. Its
  // value is still printed, while an id of 0 prints as "(none)".
  m->string.variables[0].variable_id = 0x777;
  std::memcpy(m->string.font_face, "Arial", 6);
  m->string.width = 60, m->string.height = 23;
  m->string.font_weight = 400, m->string.text_format = 0x25;
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  const auto& elements = graph.gauges[0].elements;
  ASSERT_EQ(elements.size(), 4u);

  // Lines are matched in pieces because they also hold addresses, which change from run to run.
  // The leading spaces are part of the check: depth 2 gives the static element 4 spaces, and its
  // children get 6.
  struct Case {
    size_t element;
    const char* line;
  } cases[] = {
      {0, "    StaticElement at 0x"},
      {0, "      failure_list 0x"},
      {0, ": (key 1, action 2)\n"},
      {0, "      host_image 0x0\n"},
      {1, "      NeedleElement at 0x"},
      {1, "        variable_id 0x89 front_engine_fuel_flow, value 12.500000 (f64)\n"},
      {1, "reference_point (77, 8), needle_setting 6\n"},
      {1, ", scale_count 2\n"},
      {1, "          (40, 41) value 66000.000000\n"},
      {2, "        variable_id 0x84 left_engine_switch, value 1 (s32)\n"},
      {2, ", icon_setting 1.000000, state_count 2\n"},
      {3, "        variable_id 0x777 (not catalogued), value 0.000000 (f64)\n"},
      {3, "        variable_id 0 (none)\n"},
      {3, ", box 60 x 23\n"},
      {3, "        font \"Arial\", weight 400, charset 0, text_format 0x25, char_count 3\n"},
  };
  for (const Case& c : cases) {
    std::string text = describe_element(elements[c.element], 2, built_in_catalogue());
    EXPECT_NE(text.find(c.line), std::string::npos) << "expected \"" << c.line << "\" in:\n" << text;
  }
}

TEST(RecordPrinter, PrintsTheMouseListByDepth) {
  auto m = std::make_unique<FakeModule>();
  // Entry 0 stays as the fake module has it, a region of no size. The two ends below close it and
  // the list, which makes the 4 entries printed.
  m->mouse[1] = {.kind = kMouseEventArea, .x = 3, .y = 4, .width = 5, .height = 6, .cursor = 5,
                 .mouse_flags = 0x20000000, .event_id = 0x10187};
  m->mouse[2] = {.kind = kMouseEndOfRegion, .cursor = -1};
  m->mouse[3] = {.kind = kMouseEndOfList, .cursor = -1};
  // 30 x 20 is the face's size, which the region of 0 x 0 takes over as its span.
  MouseTree tree = parse_mouse_list(m->image(), m->mouse, 30, 20);
  EXPECT_EQ(describe_mouse_tree(tree, 1),
            "  mouse list, 4 entries:\n"
            "    region at (0, 0) 0 x 0 (spans 30 x 20), cursor -1, help_id 0x0, mouse_flags 0x0, event_id 0x0, "
            "handler 0x0\n"
            "      event area at (3, 4) 5 x 6 (spans 5 x 6), cursor 5, help_id 0x0, mouse_flags 0x20000000, "
            "event_id 0x10187, handler 0x0\n");
}

}  // namespace

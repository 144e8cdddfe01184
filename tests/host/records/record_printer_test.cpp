#include "records/record_printer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "fake_module.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "records/model_use_printer.h"

namespace {

// Each element's text holds its own fields, at its depth in the tree.
TEST(RecordPrinter, PrintsEveryElementsOwnFields) {
  auto m = std::make_unique<FakeModule>();
  m->face_children[2] = &m->string.header;
  m->needle.variable.variable_id = 0x89;
  set_variable_f64(m->needle.variable, 12.5);
  m->needle.needle_setting = 6;
  m->needle.reference_point = {77, 8};
  m->scale[1] = {.x = 40, .y = 41, .value = 66000.0};
  m->icon.variable.variable_id = 0x84;
  set_variable_s32(m->icon.variable, 1);
  m->icon.icon_setting = 1.0;
  // Gives the first of the three variables a number the catalogue lacks. The others keep id 0,
  // which prints as "(none)", so one string covers both forms.
  m->string.variables[0].variable_id = 0x777;
  // Six bytes: the five letters and the terminating NUL.
  std::memcpy(m->string.font_face, "Arial", 6);
  m->string.width = 60, m->string.height = 23;
  m->string.font_weight = 400, m->string.text_format = 0x25;
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  const auto& elements = graph.gauges[0].elements;
  // Guards the indexing below, where the cases name elements 0 to 3.
  ASSERT_EQ(elements.size(), 4u);

  // Fragments rather than full lines where an address stands beside the field. The leading spaces
  // are part of the check: at depth 2 the face is indented by 4, its fields by 6, its child needle
  // by 6 and the needle's fields by 8.
  struct Case {
    size_t element;
    const char* line;
  } cases[] = {
      {0, "    StaticElement at 0x"},
      {0, "      failure_list 0x"},
      {0, ": (key 1, action 2)\n"},
      {0, "      host_image 0x0\n"},
      {1, "      NeedleElement at 0x"},
      {1, "        variable_id 0x89 front_engine_fuel_flow, value 12.5 (f64)\n"},
      {1, "reference_point (77, 8), needle_setting 6\n"},
      {1, ", scale_count 2\n"},
      {1, "          (40, 41) value 66000\n"},
      {2, "        variable_id 0x84 left_engine_switch, value 1 (s32)\n"},
      {2, ", icon_setting 1, state_count 2\n"},
      {3, "        variable_id 0x777 (not catalogued), value 0 (f64)\n"},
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
  // Entry 0 stays the fake module's own region, whose zero size is taken to span the 30 x 20
  // passed below.
  m->mouse[1] = {.kind = kMouseEventArea, .x = 3, .y = 4, .width = 5, .height = 6, .cursor = 5,
                 .mouse_flags = 0x20000000, .event_id = 0x10187};
  // The two end entries print no line of their own but are counted, hence "4 entries" for one
  // region and one event area.
  m->mouse[2] = {.kind = kMouseEndOfRegion, .cursor = -1};
  m->mouse[3] = {.kind = kMouseEndOfList, .cursor = -1};
  MouseTree tree = parse_mouse_list(m->image(), m->mouse, 30, 20);
  EXPECT_EQ(describe_mouse_tree(tree, 1),
            "  mouse list, 4 entries:\n"
            "    region at (0, 0) 0 x 0 (spans 30 x 20), cursor -1, help_id 0x0, mouse_flags 0x0, event_id 0x0, "
            "handler 0x0\n"
            "      event area at (3, 4) 5 x 6 (spans 5 x 6), cursor 5, help_id 0x0, mouse_flags 0x20000000, "
            "event_id 0x10187, handler 0x0\n");
}

// What inspect says of the model a gauge uses: each name with its meaning
// and where it was stated, and what is not catalogued or not modelled.
TEST(ModelUsePrinter, NamesEachVariableAndEventWithItsSource) {
  Catalogue catalogue = built_in_catalogue();
  merge_catalogue(catalogue, parse_catalogue("variable 0x500 vertical_speed f64 range=-2000..2000 step=100 "
                                             "unit=\"feet per minute\" meaning=\"rate of climb\"\n"
                                             "event 0x11000 climb step 0x500 100 clamp\n",
                                             "vsi.catalogue"));
  auto m = std::make_unique<FakeModule>();
  m->needle.variable.variable_id = 0x2D;
  m->icon.variable.variable_id = 0x777;
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  EXPECT_EQ(describe_variables_used(used_variables(graph.gauges[0], {0x500}, catalogue), 1),
            "  simulator variables, 3:\n"
            "    0x2D nav_selected_course (built in): f64, 0 to 359 step 1 [degrees]; selected course, whole degrees 0 "
            "to 359\n"
            "    0x777 not catalogued: f64; the viewer spans -100 to 100 step 1\n"
            "    0x500 vertical_speed (vsi.catalogue:1): f64, -2000 to 2000 step 100 [feet per minute]; rate of climb\n");

  MouseArea region{.kind = kMouseRegion}, climb{.kind = kMouseEventArea, .event_id = 0x11000},
      unknown{.kind = kMouseEventArea, .event_id = 0x11001};
  MouseTree tree{.nodes = {{&region, -1, 0, 0, 0, 9, 9}, {&climb, 0, 1, 0, 0, 1, 1}, {&unknown, 0, 1, 1, 1, 1, 1},
                           {&climb, 0, 1, 2, 2, 1, 1}},
                 .entry_count = 6};
  EXPECT_EQ(describe_events_sent(tree, catalogue, 1),
            "  events the mouse list sends, 2:\n"
            "    0x11000 climb (vsi.catalogue:2): step 0x500 100 clamp\n"
            "    0x11001 not modelled: logged, changes nothing\n");
}

}  // namespace

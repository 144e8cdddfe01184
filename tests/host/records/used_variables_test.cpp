#include "records/used_variables.h"

#include <gtest/gtest.h>

#include <memory>

#include "fake_module.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"

namespace {

// The fake gauge with its string added: needle, icon, string in drawing order.
std::unique_ptr<FakeModule> gauge_with_string() {
  auto m = std::make_unique<FakeModule>();
  m->face_children[2] = &m->string.header;
  return m;
}

std::vector<uint32_t> numbers(const std::vector<UsedVariable>& variables) {
  std::vector<uint32_t> n;
  n.reserve(variables.size());
  for (const UsedVariable& v : variables) n.push_back(v.number);
  return n;
}

TEST(UsedVariables, ListsElementVariablesInDrawingOrderThenLookedUpOnes) {
  auto m = gauge_with_string();
  m->needle.variable.variable_id = 0x89;
  m->icon.variable.variable_id = 0;  // names nothing
  m->string.variables[0].variable_id = 0x2D;
  m->string.variables[2].variable_id = 0x89;  // named twice, listed once
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  auto variables = used_variables(graph.gauges[0], {0x2B, 0x2D, 0x2A}, built_in_catalogue());
  EXPECT_EQ(numbers(variables), (std::vector<uint32_t>{0x89, 0x2D, 0x2B, 0x2A}));
}

TEST(UsedVariables, TakesTheCatalogueRangeElseTheScaleTablesElseAHundredEachWay) {
  struct Case {
    const char* what;
    uint32_t variable;
    double first_mark, last_mark;
    double low, high, step;
    bool bit_set;
  } cases[] = {
      {"catalogued, scale table ignored", 0x89, 0, 40, 0, 25, 0.5, false},
      {"catalogued bit set", 0x2A, 0, 40, 0, 255, 1, true},
      {"uncatalogued, the scale table's span", 0x500, 40, -10, -10, 40, 0.5, false},
      {"uncatalogued, an end stop is no reading", 0x500, 10, 66000, -100, 100, 1, false},
  };
  for (const Case& c : cases) {
    auto m = gauge_with_string();
    m->needle.variable.variable_id = c.variable;
    m->scale[0].value = c.first_mark;
    m->scale[1].value = c.last_mark;
    ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
    auto variables = used_variables(graph.gauges[0], {}, built_in_catalogue());
    ASSERT_EQ(variables.size(), 1u) << c.what;
    const UsedVariable& v = variables[0];
    EXPECT_EQ(v.low, c.low) << c.what;
    EXPECT_EQ(v.high, c.high) << c.what;
    EXPECT_EQ(v.step, c.step) << c.what;
    EXPECT_EQ(v.bit_set, c.bit_set) << c.what;
  }
  auto m = gauge_with_string();
  m->icon.variable.variable_id = 0x600;  // no needle shows it
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  auto variables = used_variables(graph.gauges[0], {}, built_in_catalogue());
  ASSERT_EQ(variables.size(), 1u);
  EXPECT_EQ(variables[0].name, "variable 0x600");
  EXPECT_EQ(variables[0].low, -100);
  EXPECT_EQ(variables[0].high, 100);
}

// A variable of a user's catalogue: its range, and its place in the list
// through the event that acts on it.
TEST(UsedVariables, TakesAUsersCatalogueAndTheVariablesItsEventsActOn) {
  Catalogue catalogue = built_in_catalogue();
  merge_catalogue(catalogue, parse_catalogue("variable 0x500 vertical_speed f64 range=-2000..2000 step=100\n"
                                             "event 0x11000 climb step 0x500 100 clamp\n",
                                             "vsi.catalogue"));
  MouseArea region{.kind = kMouseRegion}, climb{.kind = kMouseEventArea, .event_id = 0x11000},
      unknown{.kind = kMouseEventArea, .event_id = 0x11001}, course_up{.kind = kMouseEventArea, .event_id = 0x1007F};
  MouseTree tree{.nodes = {{&region, -1, 0, 0, 0, 9, 9}, {&climb, 0, 1, 0, 0, 1, 1}, {&unknown, 0, 1, 1, 1, 1, 1},
                           {&course_up, 0, 1, 2, 2, 1, 1}},
                 .entry_count = 6};
  std::vector<uint32_t> also_used = variables_looked_up_or_acted_on({0x2B}, &tree, catalogue);
  EXPECT_EQ(also_used, (std::vector<uint32_t>{0x2B, 0x500, 0x2D}));
  EXPECT_EQ(variables_looked_up_or_acted_on({0x2B}, nullptr, catalogue), std::vector<uint32_t>{0x2B});

  auto m = gauge_with_string();
  m->needle.variable.variable_id = 0x2D;
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  auto variables = used_variables(graph.gauges[0], also_used, catalogue);
  ASSERT_EQ(variables.size(), 3u);
  const UsedVariable& vs = variables[2];
  EXPECT_EQ(vs.number, 0x500u);
  EXPECT_EQ(vs.name, "vertical_speed");
  EXPECT_EQ(vs.low, -2000);
  EXPECT_EQ(vs.high, 2000);
  EXPECT_EQ(vs.step, 100);
  EXPECT_EQ(vs.source, "vsi.catalogue:1");
}

}  // namespace

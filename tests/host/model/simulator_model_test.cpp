/*
 * Sets variables, sends events and fills module records through SimulatorModel, then reads back
 * the values and the event log. The catalogue decides what an event does and how a value is held;
 * a model made without one uses the built-in set, and more can be added later. Sending an event
 * both logs it and, when the catalogue knows it, applies its effect, so the tests set the value
 * before they send.
 */
#include "model/simulator_model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"

namespace {

TEST(SimulatorModel, BuiltInEventsActOnTheirVariables) {
  // The course runs from 0 to 359 and wraps: 0 down one gives 359, and 359 up one gives 0. From
  // 271.8 the step starts at 271 and gives 272, where a plain addition would give 272.8.
  struct Case {
    double course_before;
    uint32_t event;
    uint32_t variable;
    double expected;
  } cases[] = {
      {10, 0x1007E, 0x2D, 9}, {0, 0x1007E, 0x2D, 359}, {10, 0x1007F, 0x2D, 11}, {359, 0x1007F, 0x2D, 0},
      {0, 0x10188, 0x84, 1},  {0, 0x10187, 0x84, 0},   {0, 0x1018E, 0xA7, 1},   {0, 0x1018D, 0xA7, 0},
      {271.8, 0x1007F, 0x2D, 272},  // from the whole part
  };
  for (const Case& c : cases) {
    SimulatorModel model;
    model.set(0x2D, c.course_before);
    // Both variables start at the opposite of the expected value, so an event that did nothing
    // would fail its row. The course rows do not read them.
    model.set(0x84, c.expected == 0 ? 1 : 0);
    model.set(0xA7, c.expected == 0 ? 1 : 0);
    model.send_event(c.event, 1);
    EXPECT_EQ(model.value(c.variable), c.expected) << "event " << std::hex << c.event;
    // A new model has an empty log. ASSERT stops here because the next line reads the first entry.
    ASSERT_EQ(model.events().size(), 1u);
    EXPECT_TRUE(model.events()[0].known);
  }
}

// One variable of each representation and an event of each effect kind.
constexpr const char* kEffects = R"(
variable 0x500 vertical_speed f64 range=-2000..2000 step=100
variable 0x501 heading s32 range=0..359
variable 0x502 lamps bits range=0..0xFF
event 0x11001 heading_set set 0x501 90
event 0x11002 speed_from_value set 0x500 value
event 0x11003 heading_from_value set 0x501 value
event 0x11004 heading_right step 0x501 1 wrap
event 0x11005 heading_left step 0x501 -1 wrap
event 0x11006 climb step 0x500 100 clamp
event 0x11007 descend step 0x500 -100 clamp
event 0x11008 climb_around step 0x500 200 wrap
event 0x11009 lamp_test toggle 0x502 0x5
event 0x1100A nothing none
)";

TEST(SimulatorModel, EachEffectKindActsAsItsCatalogueSays) {
  // A wrap treats low and high as neighbours one step apart. Heading has 359 + 1 = 360 places, so
  // 359 + 1 gives 0. Vertical speed has a cycle of 4000 + 100 = 4100, so 1900 + 200 = 2100 becomes
  // -2000. Setting is not held to the range: 0xFFFFFFFF is stored as -1 although heading begins at
  // 0. The toggle of 0xF with mask 0x5 leaves 0xA.
  struct Case {
    const char* what;
    uint32_t variable;
    double before;
    uint32_t event, event_value;
    double expected;
  } cases[] = {
      {"set to a number", 0x501, 3, 0x11001, 0, 90},
      {"set to the event's value, f64", 0x500, 0, 0x11002, 1234, 1234},
      {"set to the event's value, s32 reads it signed", 0x501, 0, 0x11003, 0xFFFFFFFF, -1},
      {"step wrap within the range", 0x501, 10, 0x11004, 0, 11},
      {"step wrap past the high end", 0x501, 359, 0x11004, 0, 0},
      {"step wrap past the low end", 0x501, 0, 0x11005, 0, 359},
      {"step wrap by two steps lands one step on", 0x500, 1900, 0x11008, 0, -2000},
      {"step clamp from the step grid", 0x500, -150, 0x11006, 0, -100},  // from -200, up 100
      {"step clamp at the high end", 0x500, 1950, 0x11006, 0, 2000},
      {"step clamp at the low end", 0x500, -2000, 0x11007, 0, -2000},
      {"toggle sets clear bits", 0x502, 0, 0x11009, 0, 0x5},
      {"toggle clears set bits", 0x502, 0xF, 0x11009, 0, 0xA},
      {"none changes nothing", 0x502, 0x3, 0x1100A, 0, 0x3},
  };
  Catalogue catalogue = built_in_catalogue();
  merge_catalogue(catalogue, parse_catalogue(kEffects, "effects.catalogue"));
  for (const Case& c : cases) {
    // Each row gets its own model, so the log holds one event and no value carries over.
    SimulatorModel model(catalogue);
    model.set(c.variable, c.before);
    model.send_event(c.event, c.event_value);
    EXPECT_EQ(model.value(c.variable), c.expected) << c.what;
    ASSERT_EQ(model.events().size(), 1u);
    EXPECT_TRUE(model.events()[0].known) << c.what;
  }
}

TEST(SimulatorModel, UnknownEventsAreLoggedAndChangeNothing) {
  SimulatorModel model;
  // A value other than the start makes an unwanted change or reset visible.
  model.set(0x2D, 42);
  model.send_event(0x12345, 7);
  ASSERT_EQ(model.events().size(), 1u);
  EXPECT_EQ(model.events()[0].id, 0x12345u);
  EXPECT_EQ(model.events()[0].value, 7u);
  // The entry is kept with its number and value, and only this flag tells that no catalogue entry
  // matched.
  EXPECT_FALSE(model.events()[0].known);
  EXPECT_EQ(model.value(0x2D), 42);
}

TEST(SimulatorModel, FillsRecordsInTheVariablesRepresentation) {
  SimulatorModel model;
  // The whole part is taken towards zero: 1.9 becomes 1 and -3.7 below becomes -3, where rounding
  // down would give -4.
  model.set(0x84, 1.9);  // an integer variable keeps the whole part
  model.set(0x2D, 271.5);
  model.set(0x2A, -3.7);  // a bit set too
  ModuleVariable integer{.variable_id = 0x84}, real{.variable_id = 0x2D}, bits{.variable_id = 0x2A};
  // Marks the upper half of the eight-byte value beforehand, so that a fill writing more than four
  // bytes for an integer is noticed.
  std::memset(integer.value + 4, 0xAB, 4);
  model.fill(integer);
  model.fill(real);
  model.fill(bits);
  EXPECT_EQ(variable_s32(integer), 1);
  EXPECT_EQ(integer.value[4], 0xAB) << "the last four bytes of an integer value are left alone";
  EXPECT_EQ(variable_f64(real), 271.5);
  EXPECT_EQ(variable_s32(bits), -3);
  // Reading goes the other way, from the record's bytes to a double, and must choose the same
  // representation as the fill did.
  EXPECT_EQ(model.read(integer), 1.0);
  EXPECT_EQ(model.read(real), 271.5);
}

TEST(SimulatorModel, ACatalogueAddedLaterChangesTheRepresentationAndStart) {
  SimulatorModel model;
  // The number is not in the catalogue yet, so the value is held as f64 and keeps its fraction
  // until the next catalogue makes it an s32.
  model.set(0x500, 12.75);
  EXPECT_EQ(model.value(0x501), 0) << "a number outside the catalogue starts at 0";
  model.add_catalogue(parse_catalogue("variable 0x500 count s32 range=0..100\n"
                                      "variable 0x501 pressure f64 start=29.92 range=28..31\n",
                                      "later.catalogue"));
  EXPECT_EQ(model.value(0x500), 12) << "a value set before is held to the new representation";
  // This variable was read above but not set. Reading did not fix it at 0, so it takes the start
  // from the new catalogue.
  EXPECT_EQ(model.value(0x501), 29.92);
}

TEST(SimulatorModel, CataloguesEveryVariableTheGaugesUse) {
  const Catalogue& catalogue = built_in_catalogue();
  for (uint32_t number : {0x28u, 0x29u, 0x2Au, 0x2Bu, 0x2Cu, 0x2Du, 0x2Eu, 0x84u, 0xA7u, 0x89u, 0xACu})
    EXPECT_NE(catalogue.variable(number), nullptr) << "variable 0x" << std::hex << number;
  // The last row has no catalogue entry and shows the fallback, f64.
  struct Case {
    uint32_t number;
    Representation representation;
  } cases[] = {{0x2A, Representation::bits}, {0x2B, Representation::s32}, {0x2E, Representation::bits},
               {0x84, Representation::s32},  {0xA7, Representation::s32}, {0x2C, Representation::f64},
               {0x2D, Representation::f64},  {0x89, Representation::f64}, {0x12345, Representation::f64}};
  for (const Case& c : cases)
    EXPECT_EQ(catalogue.representation(c.number), c.representation) << "variable 0x" << std::hex << c.number;
}

}  // namespace

/*
 * Exercises SimulatorModel, which keeps variables by number, changes them when events arrive, logs
 * the events and copies values into ModuleVariable records. The representation of a variable, s32
 * or f64, decides how a value is stored in a record and read back.
 */
#include "simulator_model.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SimulatorModel, EventsActOnTheirVariables) {
  struct Case {
    // Matters only to the rows that check 0x2D, where the value steps by one and wraps within a
    // turn: 0 goes down to 359, and 359 goes up to 0.
    double course_before;
    uint32_t event;
    uint32_t variable;
    double expected;
  } cases[] = {
      {10, 0x1007E, 0x2D, 9}, {0, 0x1007E, 0x2D, 359}, {10, 0x1007F, 0x2D, 11}, {359, 0x1007F, 0x2D, 0},
      {0, 0x10188, 0x84, 1},  {0, 0x10187, 0x84, 0},   {0, 0x1018E, 0xA7, 1},   {0, 0x1018D, 0xA7, 0},
  };
  for (const Case& c : cases) {
    SimulatorModel model;
    model.set(0x2D, c.course_before);
    // Starts from the opposite of the expected value, so an event that does nothing fails the
    // check.
    model.set(0x84, c.expected == 0 ? 1 : 0);
    model.set(0xA7, c.expected == 0 ? 1 : 0);
    model.send_event(c.event, 1);
    EXPECT_EQ(model.value(c.variable), c.expected) << "event " << std::hex << c.event;
    // The model is new for each case, so its log holds this one event.
    ASSERT_EQ(model.events().size(), 1u);
    EXPECT_TRUE(model.events()[0].known);
  }
}

TEST(SimulatorModel, UnknownEventsAreLoggedAndChangeNothing) {
  SimulatorModel model;
  model.set(0x2D, 42);
  model.send_event(0x12345, 7);
  ASSERT_EQ(model.events().size(), 1u);
  EXPECT_EQ(model.events()[0].id, 0x12345u);
  EXPECT_EQ(model.events()[0].value, 7u);
  EXPECT_FALSE(model.events()[0].known);
  EXPECT_EQ(model.value(0x2D), 42);
}

TEST(SimulatorModel, FillsRecordsInTheVariablesRepresentation) {
  SimulatorModel model;
  model.set(0x84, 1.9);  // an integer variable keeps the whole part
  model.set(0x2D, 271.5);
  ModuleVariable integer{.variable_id = 0x84}, real{.variable_id = 0x2D};
  // Marks the upper half of the value, so that a write of eight bytes in place of four would show.
  std::memset(integer.value + 4, 0xAB, 4);
  model.fill(integer);
  model.fill(real);
  EXPECT_EQ(variable_s32(integer), 1);
  EXPECT_EQ(integer.value[4], 0xAB) << "the last four bytes of an integer value are left alone";
  EXPECT_EQ(variable_f64(real), 271.5);
  // Gives the integer back as a double, undisturbed by the marked bytes behind it.
  EXPECT_EQ(read_variable(integer), 1.0);
}

TEST(SimulatorModel, CataloguesEveryVariableTheGaugesUse) {
  for (uint32_t number : {0x28u, 0x29u, 0x2Au, 0x2Bu, 0x2Cu, 0x2Du, 0x2Eu, 0x84u, 0xA7u, 0x89u, 0xACu})
    EXPECT_NE(find_variable(number), nullptr) << "variable 0x" << std::hex << number;
  // 0x12345 is not among the numbers looked up above, and is expected to give f64.
  struct Case {
    uint32_t number;
    Representation representation;
  } cases[] = {{0x2A, Representation::s32}, {0x2B, Representation::s32}, {0x2E, Representation::s32},
               {0x84, Representation::s32}, {0xA7, Representation::s32}, {0x2C, Representation::f64},
               {0x2D, Representation::f64}, {0x89, Representation::f64}, {0x12345, Representation::f64}};
  for (const Case& c : cases)
    EXPECT_EQ(representation_of(c.number), c.representation) << "variable 0x" << std::hex << c.number;
}

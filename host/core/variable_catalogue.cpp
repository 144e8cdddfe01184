/*
 * Holds a constant table of variables and answers lookups by scanning it. The representation
 * lookup builds on the record lookup, so a number missing from the table has no record but still
 * has a representation. The table has static storage, so the span and pointers handed out stay
 * valid while the program runs.
 */
#include "variable_catalogue.h"

// The course deviation bar moves value x 0.5 pixels: -127 to 127 spans it.
static constexpr VariableInfo catalogue[] = {
    {0x28, "nav_course_deviation", "course deviation; moves the course bar sideways (pixels / scale)", Representation::f64, 0.0,
     "deviation units", -127, 127, 1, false},
    {0x29, "nav_glide_slope_deviation", "glide-slope deviation; moves the glide-slope bar up and down", Representation::f64, 0.0,
     "deviation units", -127, 127, 1, false},
    {0x2A, "nav_status", "bit set: 0x01 blanks TO/FROM, 0x04 back course, 0x40 GS flag", Representation::s32, 0.0,
     "bits", 0, 255, 1, true},
    {0x2B, "nav_to_from", "0 neither, 1 TO, 2 FROM", Representation::s32, 0.0,
     "state", 0, 2, 1, false},
    {0x2C, "nav_glide_slope_signal", "glide-slope signal; whole part 0 shows the GS flag", Representation::f64, 0.0,
     "signal", 0, 1, 1, false},
    {0x2D, "nav_selected_course", "selected course, whole degrees 0 to 359", Representation::f64, 0.0,
     "degrees", 0, 359, 1, false},
    {0x2E, "nav_flags", "bit set: 0x08 NAV flag, 0x80 back course", Representation::s32, 0.0,
     "bits", 0, 255, 1, true},
    {0x84, "left_engine_switch", "left engine start switch: 0 shut down, 1 start", Representation::s32, 0.0,
     "position", 0, 1, 1, false},
    {0x89, "front_engine_fuel_flow", "front engine fuel flow, gallons per hour", Representation::f64, 0.0,
     "gallons per hour", 0, 25, 0.5, false},
    {0xA7, "right_engine_switch", "right engine start switch: 0 shut down, 1 start", Representation::s32, 0.0,
     "position", 0, 1, 1, false},
    {0xAC, "rear_engine_fuel_flow", "rear engine fuel flow, gallons per hour", Representation::f64, 0.0,
     "gallons per hour", 0, 25, 0.5, false},
};

// A view of the table itself, in its order, not a copy.
std::span<const VariableInfo> variable_catalogue() { return catalogue; }

// Returns the first match, so a repeated number would hide its later entry. Callers must test for
// null: 0x2D gives a record, 0x30 gives none.
const VariableInfo* find_variable(uint32_t number) {
  for (const VariableInfo& v : catalogue)
    if (v.number == number) return &v;
  return nullptr;
}

// Decides which field of a record the simulator model fills and reads: 0x2A gives s32, while 0x30,
// not in the table, gives f64.
Representation representation_of(uint32_t number) {
  const VariableInfo* v = find_variable(number);
  return v ? v->representation : Representation::f64;
}

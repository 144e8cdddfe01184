// A round of the engine start panel's switch routine for
// scripts/routine-cost, with each switch variable on and off.
#include "cost_driver.h"
#include "engine_start_panel.h"

// Both levers a round.
const char cost_routines[] = "switch_state/2";

void cost_setup() {}

double cost_round(long i) {
  set_variable_s32(left_switch.variable, int32_t(i % 2));
  set_variable_s32(right_switch.variable, int32_t(i / 2 % 2));
  return switch_state(&left_switch.variable) + switch_state(&right_switch.variable);
}

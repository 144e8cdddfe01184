// A round of every routine of the navigation indicator for
// scripts/routine-cost. The inputs move through every case the routines
// tell apart: all to/from values, flag bits on and off, every course in a
// turn.
#include "cost_driver.h"
#include "import_table.h"
#include "navigation_indicator.h"

// The readout's cost with and without the wsprintfA it calls.
const char cost_routines[] =
    "to_icon_state from_icon_state gs_flag_state bc_lamp_state nav_flag_state card_rotation "
    "course_readout_text course_knob_left course_knob_right wsprintfA course_readout_text-wsprintfA";

namespace {

uint32_t events_sent;
uint32_t GAUGE_CALL count_event(uint32_t, uint32_t) { return ++events_sent; }
PanelServices services{};
char readout[256];

}  // namespace

void cost_setup() {
  services.send_event = count_event;
  ImportTable[0].pointer = &services;
  course_readout.text_buffer = readout;
}

double cost_round(long i) {
  set_variable_s32(to_from_var, int32_t(i % 3));
  set_variable_s32(nav_status_var, int32_t(i % 0x80));
  set_variable_s32(nav_flags_var, int32_t(i % 0x100));
  set_variable_f64(gs_signal_var, double(i % 2));
  return to_icon_state(&to_icon.variable) + from_icon_state(&from_icon.variable) +
         gs_flag_state(&gs_flag_icon.variable) + bc_lamp_state(&bc_lamp_icon.variable) +
         nav_flag_state(&nav_flag_icon.variable) + card_rotation(double(i % 360)) +
         course_readout_text(double(i % 360) + 0.25) + course_knob_left(0, 0) + course_knob_right(0, 0);
}

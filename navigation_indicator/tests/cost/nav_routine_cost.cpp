// Calls each routine of the navigation indicator N times (N the first
// argument) for scripts/routine-cost, which runs this program under
// callgrind and divides each routine's instructions by N. The inputs move
// through every case the routines tell apart: all to/from values, flag
// bits on and off, every course in a turn.
#include <cstdio>
#include <cstdlib>

#include "import_table.h"
#include "navigation_indicator.h"

static uint32_t events_sent;
static uint32_t GAUGE_CALL count_event(uint32_t, uint32_t) { return ++events_sent; }

int main(int argc, char** argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000;
  static PanelServices services{};
  services.send_event = count_event;
  ImportTable[0].pointer = &services;
  static char readout[256];
  course_readout.text_buffer = readout;

  double sum = 0;
  for (long i = 0; i < n; ++i) {
    set_variable_s32(to_from_var, int32_t(i % 3));
    set_variable_s32(nav_status_var, int32_t(i % 0x80));
    set_variable_s32(nav_flags_var, int32_t(i % 0x100));
    set_variable_f64(gs_signal_var, double(i % 2));
    sum += to_icon_state(&to_icon.variable);
    sum += from_icon_state(&from_icon.variable);
    sum += gs_flag_state(&gs_flag_icon.variable);
    sum += bc_lamp_state(&bc_lamp_icon.variable);
    sum += nav_flag_state(&nav_flag_icon.variable);
    sum += card_rotation(double(i % 360));
    sum += course_readout_text(double(i % 360) + 0.25);
    sum += course_knob_left(0, 0);
    sum += course_knob_right(0, 0);
  }
  std::printf("%ld rounds, checksum %.2f, %u events, readout %s\n", n, sum, events_sent, readout);
  return 0;
}

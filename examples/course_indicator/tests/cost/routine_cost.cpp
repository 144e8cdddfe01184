// A round of the course indicator's two routines for scripts/routine-cost:
// the flag over its three pictures, the readout over courses inside and
// outside 0 to 360.
#include "cost_driver.h"
#include "course_indicator.h"

const char cost_routines[] = "to_from_flag_state course_readout_text";

namespace {
char text[4];
}

void cost_setup() { course_readout.text_buffer = text; }

double cost_round(long i) {
  set_variable_s32(to_from_flag.variable, int32_t(i % 3));
  return to_from_flag_state(&to_from_flag.variable) + course_readout_text(double(i % 400) - 20.0);
}

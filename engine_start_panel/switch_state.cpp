#include "engine_start_panel.h"

// The switch variables 0x84 and 0xA7 hold a 32-bit integer in the first four
// bytes of the value; the last four are not looked at. The host is meant to
// hold 0 (SHUT DOWN) or 1 (START) there. Any other integer is read as a
// switch that is on: every non-zero value shows the lever toward START, so
// that the icon always gets one of its two states and the routine always
// returns a result. The variable record is left as the host filled it.
double GAUGE_CALL switch_state(ModuleVariable* variable) {
  return variable_s32(*variable) != 0 ? 1.0 : 0.0;
}

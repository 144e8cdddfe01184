// The five annunciator callbacks. None reads its own record's variable (it
// names nothing); each decides its state from the module-level variables as
// the last lookup left them, stores it in the record as an f64 and returns it.
//
//   icon       state 0          state 1
//   TO         blank            triangle up
//   FROM       blank            triangle down
//   GS flag    red flag         blank
//   BC lamp    lit              dark
//   NAV flag   blank            red flag
#include "float_truncation.h"
#include "navigation_indicator.h"

constinit uint32_t to_latch = 0;
constinit uint32_t from_latch = 0;

namespace {

// Bits of nav_status_var (0x2A).
constexpr int32_t kTrianglesBlanked = 0x01;
constexpr int32_t kBackCourse = 0x04;
constexpr int32_t kGlideSlopeFlag = 0x40;

// Bits of nav_flags_var (0x2E).
constexpr int32_t kNavFlag = 0x08;
constexpr int32_t kBackCourseArmed = 0x80;

// Codes of to_from_var (0x2B); any other code leaves both latches alone.
constexpr int32_t kClearCode = 0;
constexpr int32_t kToCode = 1;
constexpr int32_t kFromCode = 2;

bool status_bit(int32_t bit) { return (variable_s32(nav_status_var) & bit) != 0; }
bool flags_bit(int32_t bit) { return (variable_s32(nav_flags_var) & bit) != 0; }

double store(ModuleVariable* record, double state) {
  set_variable_f64(*record, state);
  return state;
}

// A triangle's latch is set by its own code and cleared only by code 0.
// While the triangles are blanked the latch holds and the record is not
// written.
double latched_triangle(ModuleVariable* record, uint32_t& latch, int32_t own_code) {
  if (status_bit(kTrianglesBlanked)) return 0.0;
  int32_t code = variable_s32(to_from_var);
  if (code == own_code && latch == 0)
    latch = 1;
  else if (code == kClearCode && latch == 1)
    latch = 0;
  return store(record, latch == 1 ? 1.0 : 0.0);
}

}  // namespace

double GAUGE_CALL to_icon_state(ModuleVariable* record) {
  return latched_triangle(record, to_latch, kToCode);
}

double GAUGE_CALL from_icon_state(ModuleVariable* record) {
  return latched_triangle(record, from_latch, kFromCode);
}

// The glide-slope signal truncated to a whole number (see float_truncation.h
// for NaN, infinities and values beyond 64 bits): 0 shows the flag, 1 hides
// it; other whole numbers up to 4294967295 pass to the host as they are.
double GAUGE_CALL gs_flag_state(ModuleVariable* record) {
  if (status_bit(kGlideSlopeFlag)) return store(record, 0.0);
  return store(record, static_cast<double>(truncated_low_32_bits(variable_f64(gs_signal_var))));
}

// Lit (0) only while both back-course bits are set.
double GAUGE_CALL bc_lamp_state(ModuleVariable* record) {
  return store(record, flags_bit(kBackCourseArmed) && status_bit(kBackCourse) ? 0.0 : 1.0);
}

double GAUGE_CALL nav_flag_state(ModuleVariable* record) {
  return store(record, flags_bit(kNavFlag) ? 1.0 : 0.0);
}

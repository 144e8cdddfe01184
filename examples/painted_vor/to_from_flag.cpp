// The flag window's picture from the to/from code, the 32-bit integer in the
// first four bytes of variable 0x2B's value:
//
//   code    state  picture
//   1       1.0    TO
//   2       2.0    FR
//   other   0.0    OFF: no station to fly to or from
//
// Any code but 1 and 2 shows OFF, so that a receiver without a usable signal
// never shows a direction. The record is left as the host filled it.
#include "painted_vor.h"

namespace {

constexpr int32_t kToCode = 1;
constexpr int32_t kFromCode = 2;

constexpr double kShowsOff = 0.0;
constexpr double kShowsTo = 1.0;
constexpr double kShowsFrom = 2.0;

}  // namespace

double GAUGE_CALL to_from_flag_state(ModuleVariable* variable) {
  switch (variable_s32(*variable)) {
    case kToCode:
      return kShowsTo;
    case kFromCode:
      return kShowsFrom;
    default:
      return kShowsOff;
  }
}

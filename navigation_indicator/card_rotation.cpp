// The course card's turn, clockwise in degrees, that brings the selected
// course under the top index. No wrapping: 400 gives -40, -10 gives 370.
//
// The turn is 360 minus the course rounded once to an f64, whatever
// precision the host left the x87 in. Some hosts of the era set the
// precision control to 24 or 64 bits; a plain subtraction would then hand
// back the single-precision difference, or the extended one that rounds a
// second time when the host stores it. So the subtraction runs with the
// precision control at 53 bits, the host's rounding mode kept, and the
// host's control word goes back before the return. (Loading the f64 course
// is exact at any precision.)
#include <cstdint>

#include "navigation_indicator.h"

namespace {

constexpr uint16_t kPrecisionControl = 0x0300;  // bits 8 and 9 of the control word
constexpr uint16_t kPrecision53Bits = 0x0200;
constexpr float kFullTurn = 360.0f;

}  // namespace

double GAUGE_CALL card_rotation(double course_degrees) {
  uint16_t host_control;
  asm volatile("fnstcw %0" : "=m"(host_control));
  const uint16_t f64_control = static_cast<uint16_t>((host_control & ~kPrecisionControl) | kPrecision53Bits);
  double turn;
  // One statement: the compiler can move the subtraction out of the 53-bit
  // stretch, or other arithmetic into it, only between statements.
  asm volatile(
      "fldcw %[f64_control]\n\t"
      "fsubrs %[full_turn]\n\t"  // 360 - course
      "fldcw %[host_control]"
      : "=t"(turn)
      : "0"(course_degrees), [full_turn] "m"(kFullTurn), [f64_control] "m"(f64_control),
        [host_control] "m"(host_control));
  return turn;
}

// Calls the painted VOR's two routines N times (N the first argument)
// for scripts/routine-cost: the flag over its three pictures, the readout
// over courses inside and outside 0 to 360.
#include <cstdio>
#include <cstdlib>

#include "painted_vor.h"

int main(int argc, char** argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000;
  char text[4] = {};
  course_readout.text_buffer = text;
  double sum = 0;
  for (long i = 0; i < n; ++i) {
    set_variable_s32(to_from_flag.variable, int32_t(i % 3));
    sum += to_from_flag_state(&to_from_flag.variable);
    sum += course_readout_text(double(i % 400) - 20.0);
  }
  course_readout.text_buffer = nullptr;
  std::printf("%ld rounds, checksum %.2f\n", n, sum);
  return 0;
}

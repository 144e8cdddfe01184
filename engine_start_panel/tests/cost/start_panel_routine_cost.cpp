// Calls the engine start panel's switch routine N times (N the first
// argument) for scripts/routine-cost, with each switch variable on and off.
#include <cstdio>
#include <cstdlib>

#include "engine_start_panel.h"

int main(int argc, char** argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000;
  double sum = 0;
  for (long i = 0; i < n; ++i) {
    set_variable_s32(left_switch.variable, int32_t(i % 2));
    set_variable_s32(right_switch.variable, int32_t(i / 2 % 2));
    sum += switch_state(&left_switch.variable);
    sum += switch_state(&right_switch.variable);
  }
  std::printf("%ld rounds, checksum %.2f\n", n, sum);
  return 0;
}

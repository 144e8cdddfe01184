#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cost_driver.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--routines") == 0) {
    std::puts(cost_routines);
    return 0;
  }
  const long n = argc > 1 ? std::atol(argv[1]) : 1000;
  cost_setup();
  double sum = 0;
  for (long i = 0; i < n; ++i) sum += cost_round(i);
  std::printf("%ld rounds, checksum %.2f\n", n, sum);
  return 0;
}

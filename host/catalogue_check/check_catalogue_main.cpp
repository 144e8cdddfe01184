// check_catalogue FILE...: reads a gauge's catalogue files as gaugehost
// reads them (merged in order over the built-in set) and says nothing when
// they read. The first bad line is printed as `FILE:LINE: what is wrong`,
// exit code 1, so that the build stops at it with the line a compiler's
// message would give. A build-machine program: the Windows build runs it on
// every gauge's catalogue before it makes the module.
#include <cstdio>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "model/built_in_catalogue.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: check_catalogue FILE...\n");
    return 2;
  }
  try {
    merged_catalogue(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const HostError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

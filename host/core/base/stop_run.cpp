#include "base/stop_run.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string& stop_context() {
  static std::string where;
  return where;
}

}  // namespace

void set_stop_context(const std::string& where) { stop_context() = where; }

void stop_run(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "gaugehost: error: %s%s\n", stop_context().c_str(), message.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

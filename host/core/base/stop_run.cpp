#include "base/stop_run.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string& stop_context() {
  static std::string where;
  return where;
}

std::function<void()>& stop_cleanup() {
  static std::function<void()> cleanup;
  return cleanup;
}

}  // namespace

void set_stop_context(const std::string& where) { stop_context() = where; }

void set_stop_cleanup(std::function<void()> cleanup) { stop_cleanup() = std::move(cleanup); }

void stop_run(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "gaugehost: error: %s%s\n", stop_context().c_str(), message.c_str());
  std::fflush(stderr);
  if (stop_cleanup()) stop_cleanup()();
  std::_Exit(1);
}

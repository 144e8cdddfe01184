// The one kind of failure gaugehost reports: a module, a scenario or a
// command line that it cannot accept. The message names what was wrong;
// the command prints it once and exits non-zero.
#pragma once
#include <stdexcept>
#include <string>

struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

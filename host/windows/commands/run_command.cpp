/*
 * Plays a scenario file and turns its count of failed expectations into the exit code: 0 with
 * none, otherwise 1 and a line on stderr.
 */
#include <cstdio>

#include "commands.h"
#include "module/gauge_lifecycle.h"
#include "scenario/scenario_player.h"

int run_command(const CommandLine& line) {
  const std::string& file = line.operand();
  if (int failures = play_scenario(system_module_port(), file, line.text("--module"), line.texts("--catalogue"))) {
    std::fprintf(stderr, "%s: %d expectation(s) failed\n", file.c_str(), failures);
    return 1;
  }
  std::printf("%s: passed\n", file.c_str());
  return 0;
}

#include "commands.h"
#include "jobs/scenario_run.h"
#include "module/gauge_lifecycle.h"
#include "system_module_port.h"

int run_command(const CommandLine& line) {
  return run_scenario(system_module_port(),
                      {.scenario = line.operand(),
                       .module = line.text("--module"),
                       .catalogues = line.texts("--catalogue"),
                       .record = line.text("--record"),
                       .scale = line.given("--scale") ? int(line.whole("--scale")) : 0});
}

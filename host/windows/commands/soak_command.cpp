// gaugehost soak: the cycles and their checks are soak_cycles.h's; here
// the system's loader and the process's counters.
#include <cstdio>

#include "allocation_counter.h"
#include "commands.h"
#include "commands/variable_settings.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "module/gauge_lifecycle.h"
#include "process_usage.h"
#include "system_module_port.h"

int soak_command(const CommandLine& line) {
  SoakRequest request{.module = line.operand(), .cycles = static_cast<long>(line.whole("--cycles")),
                      .scenario = line.text("--scenario"), .catalogues = line.texts("--catalogue")};
  SimulatorModel model(merged_catalogue(request.catalogues));
  apply_settings(line, model);
  // Only the difference of two readings in one scope means anything; both
  // are taken within the cycles.
  AllocationCounting counting;
  SoakReport report = soak_module(system_module_port(), request, model, process_usage_now);
  std::fputs(report.text.c_str(), stdout);
  std::string name = request.module.substr(request.module.find_last_of("/\\") + 1);
  for (const std::string& f : report.failures)
    std::fprintf(stderr, "gaugehost: soak %s: %s\n", name.c_str(), f.c_str());
  return report.failures.empty() ? 0 : 1;
}

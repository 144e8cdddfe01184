#include "catalogue_file.h"
#include "commands.h"
#include "gauge_lifecycle.h"
#include "png_file.h"
#include "variable_settings.h"

int render_command(const CommandLine& line) {
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);
  GaugeSession session(line.operand(), model);
  session.tick();
  write_png(*session.host().frame(), line.text("-o"), static_cast<int>(line.whole("--scale")));
  return 0;
}

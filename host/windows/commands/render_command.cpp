/*
 * Renders one frame of a module to a PNG file. The settings go into the model before the session
 * opens, so the install calls and the single tick run with them in place.
 */
#include "commands.h"
#include "commands/variable_settings.h"
#include "drawing/png_file.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "module/gauge_lifecycle.h"

int render_command(const CommandLine& line) {
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);
  GaugeSession session(line.operand(), model);
  session.tick();
  write_png(*session.host().canvas(), line.text("-o"), static_cast<int>(line.whole("--scale")));
  return 0;
}

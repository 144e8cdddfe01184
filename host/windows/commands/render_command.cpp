#include "commands.h"
#include "commands/variable_settings.h"
#include "jobs/picture.h"
#include "system_module_port.h"

int render_command(const CommandLine& line) {
  SimulatorModel model = model_from(line);
  draw_picture(system_module_port(), line.operand(), model, line.text("-o"), static_cast<int>(line.whole("--scale")));
  return 0;
}

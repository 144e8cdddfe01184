#include "run/picture.h"

#include "drawing/png_file.h"
#include "panel/panel.h"

void draw_picture(ModulePort& port, const std::string& module, SimulatorModel& model, const std::string& out,
                  int scale) {
  if (is_panel_path(module)) {
    Panel panel(port, read_panel_file(module), model);
    panel.tick();
    write_png(panel.compose(), out, scale);
    return;
  }
  GaugeSession session(port, module, model);
  session.tick();
  write_png(*session.host().canvas(), out, scale);
}

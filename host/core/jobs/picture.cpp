#include "jobs/picture.h"

#include "drawing/png_file.h"
#include "panel/panel.h"

void draw_picture(ModulePort& port, const std::string& module, SimulatorModel& model, const std::string& out,
                  int scale) {
  if (is_panel_path(module)) return draw_panel_picture(port, read_panel_file(module), model, out, scale);
  GaugeSession session(port, module, model);
  session.tick();
  write_png(*session.host().canvas(), out, scale);
}

void draw_panel_picture(ModulePort& port, const PanelFile& file, SimulatorModel& model, const std::string& out,
                        int scale) {
  Panel panel(port, file, model);
  panel.tick();
  write_png(panel.compose(), out, scale);
}

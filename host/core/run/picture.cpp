#include "run/picture.h"

#include "drawing/png_file.h"

void draw_picture(ModulePort& port, const std::string& module, SimulatorModel& model, const std::string& out,
                  int scale) {
  GaugeSession session(port, module, model);
  session.tick();
  write_png(*session.host().canvas(), out, scale);
}

#include "jobs/picture.h"

#include "drawing/png_file.h"
#include "panel/loaded_face.h"
#include "panel/panel.h"

void draw_picture(ModulePort& port, const std::string& module, SimulatorModel& model, const std::string& out,
                  int scale) {
  std::unique_ptr<LoadedFace> face = load_face(port, module, model);
  face->tick();
  write_png(face->picture(), out, scale);
}

void draw_panel_picture(ModulePort& port, const PanelFile& file, SimulatorModel& model, const std::string& out,
                        int scale) {
  Panel panel(port, file, model);
  panel.tick();
  write_png(panel.compose(), out, scale);
}

// One picture of a module's gauge, as `gaugehost render` draws it: the
// module loaded and its gauge installed on the model given, one frame
// (gauge_update, gauge_generate, gauge_draw), written as a PNG with each
// face pixel a `scale` x `scale` block. `gaugehost watch` draws every
// picture through it too, so that the two cannot differ. A panel file
// (panel_file.h) in place of the module draws the panel's picture: every
// gauge's frame composed on it.
#pragma once
#include <string>

#include "module/gauge_lifecycle.h"
#include "panel/panel_file.h"

// Throws HostError when the module does not load, validate or install, or
// the PNG cannot be written; the module is unloaded again either way.
void draw_picture(ModulePort& port, const std::string& module, SimulatorModel& model, const std::string& out,
                  int scale);
// The same of a panel file already read, its modules loaded from the paths
// it holds.
void draw_panel_picture(ModulePort& port, const PanelFile& panel, SimulatorModel& model, const std::string& out,
                        int scale);

// What `gaugehost inspect` prints of a panel file: the panel, then each
// gauge on it by its name, with its module, which of the module's gauges
// it is, its place and scale, and the variables and events it uses. Each
// module's own records are what `inspect MODULE` prints.
#pragma once
#include <string>

#include "model/simulator_model.h"
#include "panel/panel.h"

// Lines indented by two spaces a level; the gauges must be installed.
std::string describe_panel(Panel& panel, const SimulatorModel& model);

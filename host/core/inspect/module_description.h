// What `gaugehost inspect` prints of a loaded module, bar its version
// resource, which only the system can read: where its image and records
// lie, each gauge's elements, the mouse areas, the variables and events
// the gauge uses, and its bitmap resources with the size of each bitmap.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "module/gauge_lifecycle.h"

// Lines indented by two spaces a level, the first naming the module file.
// `host`: the installation of the module's first gauge.
std::string describe_module(GaugeModule& module, const ElementHost& host, const SimulatorModel& model,
                            const std::vector<BitmapResource>& bitmap_resources);

// What `gaugehost inspect` prints of a loaded module, bar its version
// resource, which only the system can read: where its image and records
// lie, each gauge's elements, the mouse areas, the variables and events
// the gauge uses, and its bitmap resources with the size of each picture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "module/gauge_lifecycle.h"

// A bitmap resource as the module's resource directory lists it.
struct BitmapResource {
  uint32_t resource_id;  // 0xFFFFFFFF for a named resource
  uint32_t size;         // bytes
};

// Lines indented by two spaces a level, the first naming the module file.
std::string describe_module(GaugeSession& session, const SimulatorModel& model,
                            const std::vector<BitmapResource>& bitmap_resources);

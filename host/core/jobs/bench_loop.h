// gaugehost bench's loop: how fast the host draws a gauge, against the
// floor of copying every drawn element's pixels once into the frame.
//
// A frame is what `render` does once: gauge_update, gauge_generate and
// gauge_draw, each through the ABI guard, with every element drawn. The
// floor copies, per element, its bitmap's rows as they are (a needle's
// unturned, a string's text box as one row span per line) into a frame
// the size of the face: no turning, no colour lookup, no see-through test.
//
// On a panel (panel.h) a frame is every gauge's frame in the panel's order,
// then composing the panel's picture; the floor is every gauge's floor,
// then each gauge's canvas copied once onto the panel, row by row.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <functional>

#include "panel/loaded_face.h"

// Times in seconds, each per frame.
struct BenchFigures {
  long frames;
  int32_t width, height;  // the face, or the panel
  size_t elements, element_pixels;
  double frame, update, generate, draw, floor;
  size_t gauges = 1;       // on a panel, its gauges
  double compose = 0;      // on a panel, composing its picture
};

// `frames` frames of every gauge of an installed face, each after the
// sweeps add their step to their variable; then as many copies of the
// floor. `seconds_now` is the system's finest clock.
BenchFigures bench_frames(LoadedFace& face, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)());

// What `gaugehost bench` prints of a module or a panel file (loaded_face.h)
// loaded through the port on the model. `painter_line` is asked, before
// the modules unload, for the text painters' line (bench_report).
std::string bench_target(ModulePort& port, const std::string& path, SimulatorModel& model, long frames,
                         const std::vector<VariableSetting>& sweeps, double (*seconds_now)(),
                         const std::function<std::string(const std::vector<GaugeModule*>&)>& painter_line);

// The report: a few lines for people, then one `bench NAME FIGURE VALUE`
// line per figure for scripts; a panel's also give its gauges and the
// time composing its picture (`gauges`, `compose_us`). `painter_line` is
// the text painter's own line, ending in a newline, or empty.
std::string bench_report(const std::string& name, const BenchFigures& figures, const std::string& painter_line);

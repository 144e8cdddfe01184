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
// then composing the panel's picture, where gauges changed; the floor of
// each frame is every gauge's floor, then the picture of each gauge whose
// canvas changed in that frame copied once onto the panel, row by row, as
// large as the panel shows it (a face at scale 2 twice as wide and high).
//
// The frames are timed whole, with no clock read between them; then the
// same frames, each swept variable set back to where it stood, are timed
// again phase by phase (update, generate, draw and on a panel compose),
// whose clock reads the frame's figure leaves out.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <functional>

#include "module/gauge_lifecycle.h"
#include "panel/panel.h"

// Times in seconds, each per frame.
struct BenchFigures {
  long frames;
  int32_t width, height;  // the face, or the panel
  size_t elements, element_pixels;
  double frame, update, generate, draw, floor;
  bool panel = false;      // whether the frames were a panel's
  size_t gauges = 1;       // on a panel, its gauges
  double compose = 0;      // on a panel, composing its picture
  double changed = 0;      // on a panel, the gauges whose picture changed, per frame
};

// `frames` frames of an installed gauge, each after the sweeps add their
// step to their variable; then as many copies of the floor. `seconds_now`
// is the system's finest clock.
BenchFigures bench_frames(GaugeInstallation& gauge, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)());

BenchFigures bench_panel_frames(Panel& panel, SimulatorModel& model, long frames,
                                const std::vector<VariableSetting>& sweeps, double (*seconds_now)());

// What `gaugehost bench` prints of the face (panel/loaded_face.h) loaded
// from `path` through the port on the model; of a panel, only its first
// `gauges` gauges when that is not 0. The report's name is `name`, or the
// file's name with ":N" for the gauges kept and ":sweep" when sweeping.
// `painter_line` is asked, before the modules unload, for the text
// painters' line (bench_report).
struct BenchTarget {
  std::string path, name;
  size_t gauges = 0;
};
std::string bench_target(ModulePort& port, const BenchTarget& target, SimulatorModel& model, long frames,
                         const std::vector<VariableSetting>& sweeps, double (*seconds_now)(),
                         const std::function<std::string(const std::vector<GaugeModule*>&)>& painter_line);

// The report: a few lines for people, then one `bench NAME FIGURE VALUE`
// line per figure for scripts; a panel's also give its gauges, the time
// composing its picture and the gauges changed per frame (`gauges`,
// `compose_us`, `changed_gauges`). Every report gives what 25 frames a
// second take of one core (`core_at_25_fps`, a fraction). `painter_line` is
// the text painter's own line, ending in a newline, or empty.
std::string bench_report(const std::string& name, const BenchFigures& figures, const std::string& painter_line);

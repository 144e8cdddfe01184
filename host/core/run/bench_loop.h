// gaugehost bench's loop: how fast the host draws a gauge, against the
// floor of copying every drawn element's pixels once into the frame.
//
// A frame is what `render` does once: gauge_update, gauge_generate and
// gauge_draw, each through the ABI guard, with every element drawn. The
// floor copies, per element, its bitmap's rows as they are (a needle's
// unturned, a string's text box as one row span per line) into a frame
// the size of the face: no turning, no colour lookup, no see-through test.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "module/gauge_lifecycle.h"

// Times in seconds, each per frame.
struct BenchFigures {
  long frames;
  int32_t width, height;  // the face
  size_t elements, element_pixels;
  double frame, update, generate, draw, floor;
};

// `frames` frames of an installed session's gauge, each after the sweeps
// add their step to their variable; then as many copies of the floor.
// `seconds_now` is the system's finest clock.
BenchFigures bench_frames(GaugeSession& session, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)());

// The report: a few lines for people, then one `bench NAME FIGURE VALUE`
// line per figure for scripts. `painter_line` is the text painter's own
// line, ending in a newline, or empty.
std::string bench_report(const std::string& name, const BenchFigures& figures, const std::string& painter_line);

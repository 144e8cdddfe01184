// Plays a scenario file (scenario.h) in this process: its own simulator
// model, its own modules loaded and unloaded as it says. What `gaugehost
// run` does, and what `gaugehost soak --scenario` does before and after its
// cycles.
//
// Modules load through the port given. A `load` line without a path loads
// `module`, the module `run --module` names (a path as given, from the
// current directory); without one, such a line is refused before the
// first line runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "module/module_port.h"

// Shown each frame as soon as it is drawn: every frame of every `tick`, in
// the order drawn. `gaugehost run --record` writes them out
// (jobs/frame_recorder.h).
using FrameSeen = std::function<void(const Bitmap& frame)>;

// Returns the number of failed expectations, each printed to standard
// error as `FILE:LINE: expected ..., got ...`. Throws HostError naming the
// file and the line, `FILE:LINE: what is wrong`, for a scenario that cannot
// be read or a command that cannot run.
// Its model starts from the built-in catalogue with the files of
// `catalogues` merged over it, then the scenario's own `catalogue` lines.
// Every frame drawn is shown to `seen`, when given.
int play_scenario(ModulePort& port, const std::string& file, const std::string& module = "",
                  const std::vector<std::string>& catalogues = {}, const FrameSeen& seen = {});

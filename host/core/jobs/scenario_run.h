// `gaugehost run`: plays a scenario (scenario/scenario_player.h) and says
// how it went, one line on standard output when it passed ("FILE: passed")
// or on standard error when expectations failed; with a folder to record
// into, every frame it draws is written there (jobs/frame_recorder.h) and a
// line says how many. A run that stops takes its frames away again, and any
// folder it made for them; one whose expectations fail keeps them.
#pragma once
#include <string>
#include <vector>

#include "module/module_port.h"

struct ScenarioRunRequest {
  std::string scenario;
  std::string module;  // what a bare `load` loads; may be empty
  std::vector<std::string> catalogues;
  std::string record;  // the folder of the frames; empty: none recorded
  int scale = 0;       // of the recorded frames, 1 to 16; 0: not given (1)
};

// Returns the exit code: 0 when every expectation held, 1 when any failed.
// Throws HostError for a scale given without a folder, a folder the
// recorder refuses (before the first line runs) and whatever stops the
// scenario.
int run_scenario(ModulePort& port, const ScenarioRunRequest& request);

// gaugehost soak: a module driven through many whole lifecycles in one
// process, checking that nothing grows and nothing drifts.
//
// Each cycle: module_init; two installations of the gauge (A, then B) on
// the module's one set of records, each through gauge_install and
// gauge_initialize; one frame of each; gauge_kill of B, then of A;
// module_deinit. The two installations are the same two objects in every
// cycle, so each install follows a kill of the same installation.
//
// Checked: A and B draw the same frame for the same variables; every frame
// equals the first cycle's frame of its installation, pixel for pixel; the
// host's live allocations, GDI objects and handles are the same after the
// last cycle as after the warm-up; its private bytes do not grow by more
// than 1 MiB. Every call goes through the ABI guard, whose first complaint
// ends the run.
//
// A panel file (panel_file.h) in place of the module soaks every gauge of
// the panel so: every module of it through module_init and module_deinit
// each cycle, two installations of each gauge on the panel.
//
// With a scenario, it plays before the cycles and again after them, in
// this process, a bare `load` line loading the soaked module: what the module keeps across installations and loads is
// the gauge's to check, and a scenario can say what it should be. It plays
// while the soak holds no reference to the module, so that a module the
// scenario loads starts afresh, as a module loaded once does.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/simulator_model.h"
#include "module/module_port.h"

// What the system says of the process, read after the warm-up and after
// the last cycle; a figure the system does not give stays 0.
struct ProcessUsage {
  long allocations;         // live allocations through operator new
  size_t private_bytes;     // memory of this process alone
  size_t working_set;       // shown, not checked
  unsigned long gdi_objects, handles;
};

struct SoakRequest {
  std::string module;    // the path
  long cycles;
  std::string scenario;  // played before and after the cycles; none when empty
  std::vector<std::string> catalogues;  // merged over the built-in set for the scenario's model
};

struct SoakReport {
  std::string text;                   // the report, for standard output
  std::vector<std::string> failures;  // "expected ..., got ..." each
};

// Live allocations must not change from the warm-up's end to the last
// cycle; private bytes may grow by this much.
inline constexpr long long kSoakPrivateBytesMargin = 1 << 20;

SoakReport soak_module(ModulePort& port, const SoakRequest& request, SimulatorModel& model,
                       const std::function<ProcessUsage()>& usage_now);

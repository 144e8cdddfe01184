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
// With --scenario, the scenario plays before the cycles and again after
// them, in this process: what the module keeps across installations and
// loads is the gauge's to check, and a scenario can say what it should be.
// It plays while the soak holds no reference to the module, so that a
// module the scenario loads starts afresh, as a module loaded once does.
#include <windows.h>
// After windows.h: the memory counters' types (the routine is looked up).
#include <psapi.h>

#include <algorithm>
#include <cstdio>

#include "allocation_counter.h"
#include "catalogue_file.h"
#include "commands.h"
#include "gauge_lifecycle.h"
#include "scenario_player.h"
#include "variable_settings.h"

namespace {

struct Usage {
  long allocations;
  size_t private_bytes, working_set;
  DWORD gdi_objects, handles;
};

Usage usage_now() {
  Usage u{live_allocations(), 0, 0, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), 0};
  GetProcessHandleCount(GetCurrentProcess(), &u.handles);
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  using Query = BOOL(WINAPI*)(HANDLE, PROCESS_MEMORY_COUNTERS*, DWORD);
  static Query query = [] {
    auto q = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo")));
    if (!q) q = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("psapi.dll"), "GetProcessMemoryInfo")));
    return q;
  }();
  if (query && query(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
    // Wine leaves PrivateUsage 0; its PagefileUsage counts the same pages.
    u.private_bytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    u.working_set = counters.WorkingSetSize;
  }
  return u;
}

// What the cycles measured.
struct Soak {
  Usage before, after;  // after the warm-up, after the last cycle
  long warm_up = 0;
  long calls = 0;
  bool installations_differ = false;
  long frames_differing = 0, first_differing = -1;
};

// The cycles, with the module loaded for them alone.
Soak run_cycles(const std::string& path, SimulatorModel& model, long cycles) {
  Soak soak;
  GaugeModule module(path, model);
  module.module_deinit();  // each cycle starts with module_init
  GaugeInstallation a(module), b(module);

  Canvas first_a(1, 1), first_b(1, 1);
  auto cycle = [&](long n) {
    module.module_init();
    a.install();
    b.install();
    a.tick();
    b.tick();
    if (n == 0) {
      first_a = *a.host().frame();
      first_b = *b.host().frame();
    } else if (a.host().frame()->pixels != first_a.pixels || b.host().frame()->pixels != first_b.pixels) {
      if (soak.first_differing < 0) soak.first_differing = n;
      ++soak.frames_differing;
    }
    b.kill();
    a.kill();
    module.module_deinit();
  };

  AllocationCounting counting;
  soak.warm_up = std::min<long>(100, cycles / 2);
  for (long n = 0; n < soak.warm_up; ++n) cycle(n);
  soak.before = usage_now();
  for (long n = soak.warm_up; n < cycles; ++n) cycle(n);
  soak.after = usage_now();
  soak.installations_differ = first_a.pixels != first_b.pixels;
  soak.calls = module.calls();
  return soak;
}

}  // namespace

int soak_command(const CommandLine& line) {
  const std::string& path = line.operand();
  const long cycles = static_cast<long>(line.whole("--cycles"));
  const std::string& scenario = line.text("--scenario");
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);

  std::vector<std::string> failures;
  std::vector<std::string> plays;  // the report's line of each play
  auto play = [&](const char* when) {
    if (scenario.empty()) return;
    int failed = play_scenario(scenario, line.texts("--catalogue"));
    plays.push_back(std::string("  scenario ") + when + " the cycles: " +
                    (failed ? std::to_string(failed) + " expectation(s) failed" : "passed"));
    if (failed)
      failures.push_back("expected scenario " + scenario + " to pass " + when + " the cycles, got " +
                         std::to_string(failed) + " failed expectation(s)");
  };

  play("before");
  const Soak soak = run_cycles(path, model, cycles);
  play("after");
  const Usage& before = soak.before;
  const Usage& after = soak.after;

  if (soak.installations_differ)
    failures.push_back("expected installations A and B to draw the same frame for the same variables, got "
                       "different frames");
  if (soak.frames_differing)
    failures.push_back("expected every frame to equal the first cycle's, got " + std::to_string(soak.frames_differing) +
                       " cycles with a different frame, the first at cycle " + std::to_string(soak.first_differing));
  auto grew = [&](const char* what, long long b, long long a) {
    if (a != b)
      failures.push_back(std::string("expected ") + what + " after the last cycle to equal those after the warm-up (" +
                         std::to_string(b) + "), got " + std::to_string(a));
  };
  grew("live allocations", before.allocations, after.allocations);
  grew("GDI objects", before.gdi_objects, after.gdi_objects);
  grew("handles", before.handles, after.handles);
  const long long margin = 1 << 20;
  if ((long long)after.private_bytes - (long long)before.private_bytes > margin)
    failures.push_back("expected private bytes to grow by at most " + std::to_string(margin) + ", got " +
                       std::to_string(before.private_bytes) + " -> " + std::to_string(after.private_bytes));

  std::printf("%s: %ld cycles, two installations each, %ld guarded gauge calls, no ABI violation\n", name.c_str(),
              cycles, soak.calls);
  std::printf("  after %ld warm-up cycles -> after the last:\n", soak.warm_up);
  std::printf("    private bytes    %10zu -> %10zu\n", before.private_bytes, after.private_bytes);
  std::printf("    working set      %10zu -> %10zu\n", before.working_set, after.working_set);
  std::printf("    live allocations %10ld -> %10ld\n", before.allocations, after.allocations);
  std::printf("    GDI objects      %10lu -> %10lu\n", before.gdi_objects, after.gdi_objects);
  std::printf("    handles          %10lu -> %10lu\n", before.handles, after.handles);
  std::printf("  frames differing from the first cycle's: %ld\n", soak.frames_differing);
  for (const std::string& p : plays) std::printf("%s\n", p.c_str());
  auto figure = [&](const char* what, long long value) {
    std::printf("soak %s %s %lld\n", name.c_str(), what, value);
  };
  figure("cycles", cycles);
  figure("calls", soak.calls);
  figure("private_bytes_before", before.private_bytes);
  figure("private_bytes_after", after.private_bytes);
  figure("working_set_before", before.working_set);
  figure("working_set_after", after.working_set);
  figure("allocations_before", before.allocations);
  figure("allocations_after", after.allocations);
  figure("frames_differing", soak.frames_differing);
  for (const std::string& f : failures) std::fprintf(stderr, "gaugehost: soak %s: %s\n", name.c_str(), f.c_str());
  return failures.empty() ? 0 : 1;
}

#include "jobs/soak_cycles.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "module/gauge_lifecycle.h"
#include "panel/loaded_face.h"
#include "scenario/scenario_player.h"

namespace {

// What the cycles measured.
struct Soak {
  ProcessUsage before, after;  // after the warm-up, after the last cycle
  long warm_up = 0;
  long calls = 0;
  bool installations_differ = false;
  long frames_differing = 0, first_differing = -1;
};

// The cycles, with the module loaded for them alone: one gauge, or every
// gauge of a panel file, two installations each, every module once.
Soak run_cycles(ModulePort& port, const std::string& path, SimulatorModel& model, long cycles,
                const std::function<ProcessUsage()>& usage_now) {
  Soak soak;
  std::unique_ptr<LoadedFace> face = load_face(port, path, model, {.install = false});
  std::vector<GaugeModule*> modules = face->modules();
  std::vector<std::pair<GaugeModule*, size_t>> gauges;  // each module's gauge index
  for (const LoadedFace::Gauge& g : face->gauges()) gauges.push_back({g.module, g.index});
  for (GaugeModule* m : modules) m->module_deinit();  // each cycle starts with module_init

  // A and B of each gauge, the same objects in every cycle, and their
  // first frames.
  struct Pair {
    std::unique_ptr<GaugeInstallation> a, b;
    Canvas first_a{1, 1}, first_b{1, 1};
  };
  std::vector<Pair> pairs;
  pairs.reserve(gauges.size());
  for (auto [module, index] : gauges)
    pairs.push_back({std::make_unique<GaugeInstallation>(*module, index),
                     std::make_unique<GaugeInstallation>(*module, index)});

  auto cycle = [&](long n) {
    for (GaugeModule* m : modules) m->module_init();
    for (Pair& p : pairs) {
      p.a->install();
      p.b->install();
    }
    bool differs = false;
    for (Pair& p : pairs) {
      p.a->tick();
      p.b->tick();
      if (n == 0) {
        p.first_a = *p.a->host().canvas();
        p.first_b = *p.b->host().canvas();
      } else {
        differs = differs || p.a->host().canvas()->pixels != p.first_a.pixels ||
                  p.b->host().canvas()->pixels != p.first_b.pixels;
      }
    }
    if (differs) {
      if (soak.first_differing < 0) soak.first_differing = n;
      ++soak.frames_differing;
    }
    for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) {
      p->b->kill();
      p->a->kill();
    }
    for (GaugeModule* m : modules) m->module_deinit();
  };

  soak.warm_up = std::min<long>(100, cycles / 2);
  for (long n = 0; n < soak.warm_up; ++n) cycle(n);
  soak.before = usage_now();
  for (long n = soak.warm_up; n < cycles; ++n) cycle(n);
  soak.after = usage_now();
  for (const Pair& p : pairs) soak.installations_differ = soak.installations_differ || p.first_a.pixels != p.first_b.pixels;
  for (GaugeModule* m : modules) soak.calls += m->calls();
  pairs.clear();  // killed already; gone before their modules
  return soak;
}

std::string printed(const char* format, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

SoakReport soak_module(ModulePort& port, const SoakRequest& request, SimulatorModel& model,
                       const std::function<ProcessUsage()>& usage_now) {
  const std::string& path = request.module;
  const std::string& scenario = request.scenario;
  const long cycles = request.cycles;
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  SoakReport report;
  std::vector<std::string>& failures = report.failures;

  std::vector<std::string> plays;  // the report's line of each play
  auto play = [&](const char* when) {
    if (scenario.empty()) return;
    int failed = play_scenario(port, scenario, path, request.catalogues);
    plays.push_back(std::string("  scenario ") + when + " the cycles: " +
                    (failed ? std::to_string(failed) + " expectation(s) failed" : "passed"));
    if (failed)
      failures.push_back("expected scenario " + scenario + " to pass " + when + " the cycles, got " +
                         std::to_string(failed) + " failed expectation(s)");
  };

  play("before");
  const Soak soak = run_cycles(port, path, model, cycles, usage_now);
  play("after");
  const ProcessUsage& before = soak.before;
  const ProcessUsage& after = soak.after;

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
  const long long margin = kSoakPrivateBytesMargin;
  if ((long long)after.private_bytes - (long long)before.private_bytes > margin)
    failures.push_back("expected private bytes to grow by at most " + std::to_string(margin) + ", got " +
                       std::to_string(before.private_bytes) + " -> " + std::to_string(after.private_bytes));

  std::string& text = report.text;
  text += printed("%s: %ld cycles, two installations each, %ld guarded gauge calls, no ABI violation\n", name.c_str(),
                  cycles, soak.calls);
  text += printed("  after %ld warm-up cycles -> after the last:\n", soak.warm_up);
  text += printed("    private bytes    %10zu -> %10zu\n", before.private_bytes, after.private_bytes);
  text += printed("    working set      %10zu -> %10zu\n", before.working_set, after.working_set);
  text += printed("    live allocations %10ld -> %10ld\n", before.allocations, after.allocations);
  text += printed("    GDI objects      %10lu -> %10lu\n", before.gdi_objects, after.gdi_objects);
  text += printed("    handles          %10lu -> %10lu\n", before.handles, after.handles);
  text += printed("  frames differing from the first cycle's: %ld\n", soak.frames_differing);
  for (const std::string& p : plays) text += p + "\n";
  const struct {
    const char* what;
    long long value;
  } figures[] = {
      {"cycles", cycles},
      {"calls", soak.calls},
      {"private_bytes_before", (long long)before.private_bytes},
      {"private_bytes_after", (long long)after.private_bytes},
      {"working_set_before", (long long)before.working_set},
      {"working_set_after", (long long)after.working_set},
      {"allocations_before", before.allocations},
      {"allocations_after", after.allocations},
      {"frames_differing", soak.frames_differing},
  };
  for (const auto& f : figures) text += printed("soak %s %s %lld\n", name.c_str(), f.what, f.value);
  return report;
}

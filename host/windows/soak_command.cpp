// gaugehost soak: a module driven through many whole lifecycles in one
// process, checking that nothing grows and nothing drifts.
//
// Each cycle: module_init; two installations of the gauge (A, then B) each
// through gauge_install and gauge_initialize; one frame of each (update,
// generate, draw); gauge_kill of B, then of A; module_deinit. Both
// installations work on the module's one set of records, as two copies of a
// gauge on a panel do; the host keeps one ElementHost per installation and
// binds the panel services to the one whose routine it calls.
//
// Checked: every frame equals the first cycle's frame of its installation,
// pixel for pixel; the host's live allocations, GDI objects and handles are
// the same after the last cycle as after the warm-up; its private bytes do
// not grow by more than a page-rounding margin. Every call goes through the
// ABI guard, whose first complaint ends the run.
//
// For a gauge that looks up the to/from variable (0x2B), the soak also
// shows that its triangle latches are module-wide: with A's updates having
// seen to/from code 1, B's TO icon shows state 1 although B's own updates
// never see code 1; without A's, it shows state 0.
#include <windows.h>
// After windows.h: the memory counters' types (the routine is looked up).
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "abi_guard.h"
#include "commands.h"
#include "element_host.h"
#include "gdi_text_painter.h"
#include "loaded_module.h"
#include "panel_services_table.h"
#include "resource_bitmaps.h"
#include "scenario.h"

// Live allocations through operator new, counted for the whole program.
static std::atomic<long> live_allocations{0};

void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  ++live_allocations;
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  --live_allocations;
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

static const char help[] =
    "usage: gaugehost soak MODULE [--cycles N]\n"
    "Runs N cycles (default 1000) of module_init, two installations of the\n"
    "gauge (install, initialize, one frame each, kill) and module_deinit,\n"
    "in one process. Fails (exit code 1) when a frame differs from the first\n"
    "cycle's, when live allocations, GDI objects or handles grow, when\n"
    "private bytes grow by more than 1 MiB, or when a gauge that looks up\n"
    "the to/from variable 0x2B keeps its triangle latches per installation.\n"
    "Prints a report and one machine-readable line per figure:\n"
    "  soak <module> <figure> <value>\n";

namespace {

struct Usage {
  long allocations;
  size_t private_bytes, working_set;
  DWORD gdi_objects, handles;
};

Usage usage_now() {
  Usage u{live_allocations.load(), 0, 0, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), 0};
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

class Soak {
 public:
  explicit Soak(const std::string& path)
      : module_(path),
        graph_(validate_module(module_.image(), module_.linkage(), module_.import_table())),
        gauge_(graph_.gauges[0]),
        bitmaps_(module_.handle(), module_.image()),
        a_(module_.image(), gauge_, model_, bitmaps_, text_),
        b_(module_.image(), gauge_, model_, bitmaps_, text_),
        label_("GaugeHeader \"" + gauge_.name + "\" ") {
    bind_event_model(&model_);
    graph_.services_entry->pointer = &panel_services_table().services;
  }
  ~Soak() { bind_panel_services(nullptr); }

  SimulatorModel& model() { return model_; }
  ElementHost& a() { return a_; }
  ElementHost& b() { return b_; }
  long calls() const { return calls_; }

  void module_init() { call("Linkage module_init", graph_.linkage->module_init); }
  void module_deinit() { call("Linkage module_deinit", graph_.linkage->module_deinit); }

  void install(ElementHost& host) {
    bind_panel_services(&host);
    call((label_ + "gauge_install").c_str(), gauge_.header->gauge_install, 0u);
    if (!host.installed()) throw HostError(label_ + "gauge_install did not call install_elements");
    if (!host.mouse_tree()) throw HostError(label_ + "gauge_install did not call install_mouse_list");
    call((label_ + "gauge_initialize").c_str(), gauge_.header->gauge_initialize);
  }
  void tick(ElementHost& host, int frames = 1) {
    bind_panel_services(&host);
    for (int i = 0; i < frames; ++i) {
      call((label_ + "gauge_update").c_str(), gauge_.header->gauge_update);
      call((label_ + "gauge_generate").c_str(), gauge_.header->gauge_generate, 0u);
      call((label_ + "gauge_draw").c_str(), gauge_.header->gauge_draw);
    }
  }
  void kill(ElementHost& host) {
    bind_panel_services(&host);
    call((label_ + "gauge_kill").c_str(), gauge_.header->gauge_kill);
    if (host.installed()) throw HostError(label_ + "gauge_kill did not call kill_elements");
  }

  // The state each icon shows in a frame: the state whose bitmap's drawn
  // (not pure black) pixels the frame holds at the icon's place, the one
  // with most of them among those that match wholly.
  std::vector<std::pair<const IconElement*, int>> icon_states(const ElementHost& host) const {
    std::vector<std::pair<const IconElement*, int>> states;
    const Canvas& frame = *host.frame();
    for (const ElementNode& node : gauge_.elements) {
      if (node.element->kind != kIconElement) continue;
      auto* icon = reinterpret_cast<const IconElement*>(node.element);
      int best = -1;
      size_t best_drawn = 0;
      for (uint32_t s = 0; s < icon->state_count; ++s) {
        const Picture& p = host.picture(icon->header.resource_id + 3 * s);
        size_t drawn = 0, wrong = 0;
        for (int32_t y = 0; y < p.height; ++y)
          for (int32_t x = 0; x < p.width; ++x) {
            uint32_t colour = p.pixels[size_t(y) * p.width + x];
            if ((colour & 0xFFFFFF) == 0) continue;
            int32_t fx = icon->header.position.x + x, fy = icon->header.position.y + y;
            if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height) continue;
            ++drawn;
            if ((frame.pixels[size_t(fy) * frame.width + fx] & 0xFFFFFF) != (colour & 0xFFFFFF)) ++wrong;
          }
        if (wrong == 0 && (best < 0 || drawn > best_drawn)) best = int(s), best_drawn = drawn;
      }
      states.push_back({icon, best});
    }
    return states;
  }

 private:
  template <typename R, typename... A, typename... P>
  R call(const char* what, R(GAUGE_CALL* routine)(A...), P... passed) {
    ++calls_;
    return abi_call(what, routine, passed...);
  }

  LoadedModule module_;
  ModuleGraph graph_;
  const GaugeGraph& gauge_;
  ResourceBitmaps bitmaps_;
  GdiTextPainter text_;
  SimulatorModel model_;
  ElementHost a_, b_;
  std::string label_;
  long calls_ = 0;
};

constexpr uint32_t kToFrom = 0x2B, kNavStatus = 0x2A;
constexpr uint32_t kBlankTriangles = 0x01;

// B's icon states at the end of the latch sequence, A's updates having seen
// to/from code `a_code` (1 sets the TO latch; 0 clears it). B's own updates
// see only the blanking bit and code 2.
std::vector<std::pair<const IconElement*, int>> latch_sequence(Soak& soak, double a_code) {
  SimulatorModel& model = soak.model();
  soak.install(soak.a());
  soak.install(soak.b());
  model.set(kNavStatus, 0);
  model.set(kToFrom, 0);
  soak.tick(soak.a(), 2);  // both latches cleared
  model.set(kToFrom, a_code);
  soak.tick(soak.a(), 2);  // the second update sees a_code
  model.set(kToFrom, 2);
  model.set(kNavStatus, kBlankTriangles);
  soak.tick(soak.a());  // sees a_code once more; looks up code 2, blanked
  model.set(kNavStatus, 0);
  soak.tick(soak.b());  // sees the blanking: latches untouched
  soak.tick(soak.b());  // sees code 2, not blanked
  auto states = soak.icon_states(soak.b());
  model.set(kToFrom, 0);
  soak.tick(soak.a(), 2);  // leave both latches clear
  soak.kill(soak.b());
  soak.kill(soak.a());
  return states;
}

// Returns "" when B's TO icon followed A's updates, else what went wrong.
std::string check_shared_latches(Soak& soak, std::string& report) {
  auto without = latch_sequence(soak, 0);
  auto with = latch_sequence(soak, 1);
  std::vector<size_t> changed;
  for (size_t i = 0; i < with.size(); ++i)
    if (with[i].second != without[i].second) changed.push_back(i);
  if (changed.size() != 1)
    return "expected exactly one icon of installation B (the TO icon) to follow the code installation A's "
           "updates saw, got " + std::to_string(changed.size());
  const IconElement* icon = with[changed[0]].first;
  char text[200];
  std::snprintf(text, sizeof text,
                "icon 0x%X at (%d, %d) of installation B: state %d after A's updates saw to/from code 1, state %d "
                "after they saw 0",
                icon->header.resource_id, icon->header.position.x, icon->header.position.y, with[changed[0]].second,
                without[changed[0]].second);
  report = text;
  if (with[changed[0]].second != 1 || without[changed[0]].second != 0)
    return std::string("expected states 1 and 0, got: ") + text;
  return "";
}

}  // namespace

int soak_command(const Arguments& args) {
  std::string module;
  long cycles = 1000;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (a == "--cycles") {
      if (i + 1 >= args.size()) throw HostError("soak: --cycles needs a value");
      double n = parse_number(args[++i], "soak --cycles");
      if (!(n >= 2 && n <= 100000000)) throw HostError("soak: --cycles must be 2 to 100000000");
      cycles = static_cast<long>(n);
    } else if (module.empty() && !a.starts_with("-")) {
      module = a;
    } else {
      throw HostError(std::string("soak: unexpected argument \"") + a + "\"\n" + help);
    }
  }
  if (module.empty()) throw HostError(std::string("soak: MODULE is required\n") + help);
  std::string name = module.substr(module.find_last_of("/\\") + 1);

  Soak soak(module);
  // Settings that move needles, card, bars and levers away from rest.
  const std::pair<uint32_t, double> settings[] = {{0x2D, 60}, {0x28, 8},  {0x29, -6}, {0x2B, 1}, {0x2C, 1},
                                                  {0x89, 10}, {0xAC, 15}, {0x84, 1},  {0xA7, 1}};
  auto set_all = [&] {
    for (auto [var, value] : settings) soak.model().set(var, value);
    soak.model().set(kNavStatus, 0);
  };

  std::vector<std::string> failures;
  Canvas first_a(1, 1), first_b(1, 1);
  long frames_differing = 0, first_differing = -1;
  auto cycle = [&](long n) {
    soak.module_init();
    soak.install(soak.a());
    soak.install(soak.b());
    soak.tick(soak.a());
    soak.tick(soak.b());
    if (n == 0) {
      first_a = *soak.a().frame();
      first_b = *soak.b().frame();
    } else if (soak.a().frame()->pixels != first_a.pixels || soak.b().frame()->pixels != first_b.pixels) {
      if (first_differing < 0) first_differing = n;
      ++frames_differing;
    }
    soak.kill(soak.b());
    soak.kill(soak.a());
    soak.module_deinit();
  };

  // The latches, before the cycles.
  bool latched = false;
  std::string latch_report;
  soak.module_init();
  soak.install(soak.a());
  soak.tick(soak.a());
  for (uint32_t v : soak.a().looked_up_variables()) latched |= v == kToFrom;
  soak.kill(soak.a());
  if (latched) {
    std::string problem = check_shared_latches(soak, latch_report);
    if (!problem.empty()) failures.push_back("before the cycles: " + problem);
  }
  soak.module_deinit();

  set_all();
  long warm_up = std::min<long>(100, cycles / 2);
  for (long n = 0; n < warm_up; ++n) cycle(n);
  Usage before = usage_now();
  for (long n = warm_up; n < cycles; ++n) cycle(n);
  Usage after = usage_now();

  if (latched) {
    soak.module_init();
    std::string report_after, problem = check_shared_latches(soak, report_after);
    if (!problem.empty()) failures.push_back("after the cycles: " + problem);
    soak.module_deinit();
    // The same variables give the same frames after the latch sequence too.
    set_all();
    cycle(cycles);
  }
  if (first_a.pixels != first_b.pixels)
    failures.push_back("expected installations A and B to draw the same frame for the same variables, got "
                       "different frames");
  if (frames_differing)
    failures.push_back("expected every frame to equal the first cycle's, got " + std::to_string(frames_differing) +
                       " cycles with a different frame, the first at cycle " + std::to_string(first_differing));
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
              cycles, soak.calls());
  std::printf("  after %ld warm-up cycles -> after the last:\n", warm_up);
  std::printf("    private bytes    %10zu -> %10zu\n", before.private_bytes, after.private_bytes);
  std::printf("    working set      %10zu -> %10zu\n", before.working_set, after.working_set);
  std::printf("    live allocations %10ld -> %10ld\n", before.allocations, after.allocations);
  std::printf("    GDI objects      %10lu -> %10lu\n", before.gdi_objects, after.gdi_objects);
  std::printf("    handles          %10lu -> %10lu\n", before.handles, after.handles);
  std::printf("  frames differing from the first cycle's: %ld\n", frames_differing);
  if (latched) std::printf("  shared latches: %s\n", latch_report.c_str());
  auto line = [&](const char* figure, long long value) {
    std::printf("soak %s %s %lld\n", name.c_str(), figure, value);
  };
  line("cycles", cycles);
  line("calls", soak.calls());
  line("private_bytes_before", before.private_bytes);
  line("private_bytes_after", after.private_bytes);
  line("working_set_before", before.working_set);
  line("working_set_after", after.working_set);
  line("allocations_before", before.allocations);
  line("allocations_after", after.allocations);
  line("frames_differing", frames_differing);
  for (const std::string& f : failures) std::fprintf(stderr, "gaugehost: soak %s: %s\n", name.c_str(), f.c_str());
  return failures.empty() ? 0 : 1;
}

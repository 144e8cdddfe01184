// gaugehost bench: how fast gaugehost draws a gauge, against the floor of
// copying every drawn element's pixels once into the frame.
//
// A frame is what `render` does once: gauge_update, gauge_generate and
// gauge_draw, each through the ABI guard, with every element drawn. The
// floor copies, per element, its bitmap's rows as they are (a needle's
// unturned, a string's text box as one row span per line) into a frame
// the size of the face: no turning, no colour lookup, no see-through test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "abi_guard.h"
#include "commands.h"
#include "gauge_session.h"
#include "scenario.h"

static const char help[] =
    "usage: gaugehost bench MODULE [--frames N] [--set VAR=VALUE ...] [--sweep VAR=STEP ...]\n"
    "Loads and installs MODULE, sets the variables, then times N frames\n"
    "(update, generate, draw; default 2000) and, in the same run, the floor:\n"
    "copying every drawn element's pixels once into the frame. --sweep adds\n"
    "STEP to the variable before every frame, so that what it moves is drawn\n"
    "anew each frame. Prints a plain report and one machine-readable line\n"
    "per figure:\n"
    "  bench <module> <figure> <value>\n";

namespace {

double seconds_now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return double(counter.QuadPart) / double(frequency.QuadPart);
}

// One drawn element's pixels: its bitmap, or a string's box, at its place.
struct Span {
  const uint32_t* pixels;  // null for a text box: filled, not copied
  int32_t width, height, x, y;
};

std::vector<Span> drawn_spans(ElementHost& host) {
  std::vector<Span> spans;
  for (const ElementNode& node : host.gauge().elements) {
    const ElementHeader* e = node.element;
    if (e->kind == kStringElement) {
      const auto* s = reinterpret_cast<const StringElement*>(e);
      spans.push_back({nullptr, s->width, s->height, e->position.x, e->position.y});
      continue;
    }
    const Picture& p = host.picture(e->resource_id);
    int32_t x = e->position.x, y = e->position.y;
    if (e->kind == kNeedleElement) x -= e->offset.x, y -= e->offset.y;
    spans.push_back({p.pixels.data(), p.width, p.height, x, y});
  }
  return spans;
}

// The floor's frame: every span copied row by row, clipped to the frame.
void copy_spans(Canvas& frame, const std::vector<Span>& spans) {
  for (const Span& s : spans) {
    int32_t left = std::max(0, s.x), right = std::min(frame.width, s.x + s.width);
    if (left >= right) continue;
    for (int32_t row = std::max(0, -s.y); row < s.height && s.y + row < frame.height; ++row) {
      uint32_t* to = frame.pixels.data() + size_t(s.y + row) * frame.width + left;
      if (s.pixels)
        std::memcpy(to, s.pixels + size_t(row) * s.width + (left - s.x), size_t(right - left) * 4);
      else
        std::fill(to, to + (right - left), 0u);
    }
  }
}

}  // namespace

int bench_command(const Arguments& args) {
  std::string module;
  long frames = 2000;
  SimulatorModel model;
  std::vector<std::pair<uint32_t, double>> sweeps;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw HostError("bench: " + a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (a == "--frames") {
      frames = static_cast<long>(parse_number(next(), "bench --frames"));
    } else if (a == "--set") {
      const std::string& setting = next();
      auto eq = setting.find('=');
      if (eq == std::string::npos) throw HostError("bench: --set takes VAR=VALUE, got \"" + setting + "\"");
      double var = parse_number(setting.substr(0, eq), "bench --set variable");
      model.set(static_cast<uint32_t>(var), parse_number(setting.substr(eq + 1), "bench --set value"));
    } else if (a == "--sweep") {
      const std::string& setting = next();
      auto eq = setting.find('=');
      if (eq == std::string::npos) throw HostError("bench: --sweep takes VAR=STEP, got \"" + setting + "\"");
      sweeps.emplace_back(static_cast<uint32_t>(parse_number(setting.substr(0, eq), "bench --sweep variable")),
                          parse_number(setting.substr(eq + 1), "bench --sweep step"));
    } else if (module.empty() && !a.starts_with("-")) {
      module = a;
    } else {
      throw HostError(std::string("bench: unexpected argument \"") + a + "\"\n" + help);
    }
  }
  if (module.empty()) throw HostError(std::string("bench: MODULE is required\n") + help);
  if (frames < 1 || frames > 100000000) throw HostError("bench: --frames must be 1 to 100000000");

  GaugeSession session(module, model);
  GaugeHeader* header = session.graph().gauges[0].header;
  session.tick();  // bitmaps decoded, text painter warm

  // The frames, timed whole and by phase.
  double update = 0, generate = 0, draw = 0;
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    for (auto [variable, step] : sweeps) model.set(variable, model.value(variable) + step);
    double t0 = seconds_now();
    abi_call("gauge_update", header->gauge_update);
    double t1 = seconds_now();
    abi_call("gauge_generate", header->gauge_generate, 0u);
    double t2 = seconds_now();
    abi_call("gauge_draw", header->gauge_draw);
    double t3 = seconds_now();
    update += t1 - t0, generate += t2 - t1, draw += t3 - t2;
  }
  double frame_time = (seconds_now() - start) / frames;

  const Canvas& drawn = *session.host().frame();
  Canvas floor_frame(drawn.width, drawn.height);
  std::vector<Span> spans = drawn_spans(session.host());
  size_t floor_pixels = 0;
  for (const Span& s : spans) floor_pixels += size_t(s.width) * s.height;
  start = seconds_now();
  for (long f = 0; f < frames; ++f) copy_spans(floor_frame, spans);
  double floor_time = (seconds_now() - start) / frames;

  std::string name = module.substr(module.find_last_of("/\\") + 1);
  if (!sweeps.empty()) name += ":sweep";
  const double us = 1e6;
  std::printf("%s: %ld frames of %d x %d, %zu elements (%zu element pixels)\n", name.c_str(), frames, drawn.width,
              drawn.height, spans.size(), floor_pixels);
  std::printf("  frame   %10.1f us  %10.0f frames per second\n", frame_time * us, 1 / frame_time);
  std::printf("    update   %8.1f us\n    generate %8.1f us\n    draw     %8.1f us\n", update / frames * us,
              generate / frames * us, draw / frames * us);
  std::printf("  floor   %10.1f us  (copying each element's pixels once)\n", floor_time * us);
  std::printf("  frame / floor %6.2f\n", frame_time / floor_time);
  auto line = [&](const char* figure, double value) { std::printf("bench %s %s %.3f\n", name.c_str(), figure, value); };
  line("frames_per_second", 1 / frame_time);
  line("frame_us", frame_time * us);
  line("update_us", update / frames * us);
  line("generate_us", generate / frames * us);
  line("draw_us", draw / frames * us);
  line("floor_us", floor_time * us);
  line("frame_over_floor", frame_time / floor_time);
  return 0;
}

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
#include "gauge_lifecycle.h"
#include "variable_settings.h"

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

int bench_command(const CommandLine& line) {
  const std::string& module = line.operand();
  const long frames = static_cast<long>(line.whole("--frames"));
  SimulatorModel model;
  apply_settings(line, model);
  const std::vector<VariableSetting>& sweeps = line.settings("--sweep");

  GaugeSession session(module, model);
  GaugeHeader* header = session.graph().gauges[0].header;
  session.tick();  // bitmaps decoded, text painter warm

  // The frames, timed whole and by phase.
  double update = 0, generate = 0, draw = 0;
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    for (const VariableSetting& s : sweeps) model.set(s.variable, model.value(s.variable) + s.number);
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
  auto figure = [&](const char* what, double value) { std::printf("bench %s %s %.3f\n", name.c_str(), what, value); };
  figure("frames_per_second", 1 / frame_time);
  figure("frame_us", frame_time * us);
  figure("update_us", update / frames * us);
  figure("generate_us", generate / frames * us);
  figure("draw_us", draw / frames * us);
  figure("floor_us", floor_time * us);
  figure("frame_over_floor", frame_time / floor_time);
  return 0;
}

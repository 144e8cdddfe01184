#include "jobs/bench_loop.h"

#include <cstdio>

#include "jobs/copy_floor.h"
#include "panel/loaded_face.h"

namespace {

// The swept variables' values, to sweep them again from where they stood.
struct SweepStart {
  SimulatorModel& model;
  std::vector<std::pair<uint32_t, double>> values;
  SweepStart(SimulatorModel& m, const std::vector<VariableSetting>& sweeps) : model(m) {
    for (const VariableSetting& s : sweeps) values.emplace_back(s.variable, m.value(s.variable));
  }
  void restore() const {
    for (auto it = values.rbegin(); it != values.rend(); ++it) model.set(it->first, it->second);
  }
};

void sweep(SimulatorModel& model, const std::vector<VariableSetting>& sweeps) {
  for (const VariableSetting& s : sweeps) model.set(s.variable, model.value(s.variable) + s.number);
}

}  // namespace

BenchFigures bench_frames(GaugeInstallation& gauge, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)()) {
  gauge.tick();  // bitmaps decoded, text painter warm
  const SweepStart from(model, sweeps);

  // The frames timed whole, with no clock read between them: a read costs
  // as much as a small gauge's frame.
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    sweep(model, sweeps);
    gauge.update();
    gauge.generate();
    gauge.draw();
  }
  double frame_time = (seconds_now() - start) / frames;

  // The same frames again, swept from the same values, timed by phase.
  from.restore();
  double update = 0, generate = 0, draw = 0;
  for (long f = 0; f < frames; ++f) {
    sweep(model, sweeps);
    double t0 = seconds_now();
    gauge.update();
    double t1 = seconds_now();
    gauge.generate();
    double t2 = seconds_now();
    gauge.draw();
    double t3 = seconds_now();
    update += t1 - t0, generate += t2 - t1, draw += t3 - t2;
  }

  const Canvas& drawn = *gauge.host().canvas();
  Canvas floor_canvas(drawn.width, drawn.height);
  std::vector<Span> spans = drawn_spans(gauge.host());
  size_t floor_pixels = 0;
  for (const Span& s : spans) floor_pixels += size_t(s.width) * s.height;
  start = seconds_now();
  for (long f = 0; f < frames; ++f) copy_spans(floor_canvas, spans);
  double floor_time = (seconds_now() - start) / frames;

  return {.frames = frames, .width = drawn.width, .height = drawn.height, .elements = spans.size(),
          .element_pixels = floor_pixels, .frame = frame_time, .update = update / frames,
          .generate = generate / frames, .draw = draw / frames, .floor = floor_time};
}

BenchFigures bench_panel_frames(Panel& panel, SimulatorModel& model, long frames,
                                const std::vector<VariableSetting>& sweeps, double (*seconds_now)()) {
  panel.tick();  // bitmaps decoded, text painters warm
  panel.compose();

  // Which gauges' pictures changed in each frame, by their canvas numbers.
  const size_t count = panel.gauges().size();
  std::vector<uint64_t> numbers(count);
  auto canvas_number = [&](size_t i) { return panel.gauges()[i].installation->host().canvas_number(); };
  for (size_t i = 0; i < count; ++i) numbers[i] = canvas_number(i);
  std::vector<uint8_t> changed(size_t(frames) * count);

  // The frames timed whole, with no clock read between them (a read costs
  // as much as a small gauge's frame), noting which gauges changed.
  const SweepStart from(model, sweeps);
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    sweep(model, sweeps);
    for (Panel::Gauge& g : panel.gauges()) {
      g.installation->update();
      g.installation->generate();
      g.installation->draw();
    }
    panel.compose();
    for (size_t i = 0; i < count; ++i) {
      uint64_t now = canvas_number(i);
      changed[size_t(f) * count + i] = now != numbers[i];
      numbers[i] = now;
    }
  }
  double frame_time = (seconds_now() - start) / frames;

  // The same frames again, swept from the same values, timed by phase.
  from.restore();
  double update = 0, generate = 0, draw = 0, compose = 0;
  for (long f = 0; f < frames; ++f) {
    sweep(model, sweeps);
    for (Panel::Gauge& g : panel.gauges()) {
      double t0 = seconds_now();
      g.installation->update();
      double t1 = seconds_now();
      g.installation->generate();
      double t2 = seconds_now();
      g.installation->draw();
      double t3 = seconds_now();
      update += t1 - t0, generate += t2 - t1, draw += t3 - t2;
    }
    double t4 = seconds_now();
    panel.compose();
    compose += seconds_now() - t4;
  }

  // Each gauge's spans onto a face-sized canvas of its own, then each
  // canvas's rows onto the panel once.
  // A gauge's picture goes onto the panel as the panel shows it: a face at
  // scale 2 covers four times its canvas's pixels.
  struct Floor {
    Canvas canvas;
    std::vector<Span> spans;
    Bitmap shown;
    std::vector<Span> on_panel;  // shown at the gauge's place
  };
  std::vector<Floor> floors;
  size_t elements = 0, floor_pixels = 0;
  for (const Panel::Gauge& g : panel.gauges()) {
    const Canvas& drawn = *g.installation->host().canvas();
    const int32_t s = g.placement->scale;
    Bitmap shown{drawn.width * s, drawn.height * s, std::vector<uint32_t>(size_t(drawn.width) * s * drawn.height * s)};
    for (int32_t y = 0; y < shown.height; ++y)
      for (int32_t x = 0; x < shown.width; ++x) shown.pixels[size_t(y) * shown.width + x] = drawn.at(x / s, y / s);
    floors.push_back({Canvas(drawn.width, drawn.height), drawn_spans(g.installation->host()), std::move(shown), {}});
    const Bitmap& kept = floors.back().shown;
    floors.back().on_panel = {{kept.pixels.data(), kept.width, kept.height, g.placement->x, g.placement->y}};
    elements += floors.back().spans.size();
    for (const Span& s : floors.back().spans) floor_pixels += size_t(s.width) * s.height;
  }
  Canvas panel_floor(panel.file().width, panel.file().height);
  start = seconds_now();
  for (long f = 0; f < frames; ++f)
    for (size_t i = 0; i < count; ++i) {
      Floor& floor = floors[i];
      copy_spans(floor.canvas, floor.spans);
      if (changed[size_t(f) * count + i]) copy_spans(panel_floor, floor.on_panel);
    }
  double floor_time = (seconds_now() - start) / frames;
  size_t changes = 0;
  for (uint8_t c : changed) changes += c;

  return {.frames = frames, .width = panel.file().width, .height = panel.file().height, .elements = elements,
          .element_pixels = floor_pixels, .frame = frame_time, .update = update / frames,
          .generate = generate / frames, .draw = draw / frames, .floor = floor_time,
          .panel = true, .gauges = count, .compose = compose / frames, .changed = double(changes) / double(frames)};
}

std::string bench_target(ModulePort& port, const BenchTarget& target, SimulatorModel& model, long frames,
                         const std::vector<VariableSetting>& sweeps, double (*seconds_now)(),
                         const std::function<std::string(const std::vector<GaugeModule*>&)>& painter_line) {
  const std::string& path = target.path;
  std::string name = target.name;
  if (name.empty()) {
    name = path.substr(path.find_last_of("/\\") + 1);
    // Appended piece by piece: GCC 12 takes `+` on string temporaries for an
    // overlapping copy (-Wrestrict) that cannot happen.
    if (target.gauges != 0) name.append(":").append(std::to_string(target.gauges));
    if (!sweeps.empty()) name += ":sweep";
  }
  std::unique_ptr<LoadedFace> face = load_face(port, path, model, {.gauges = target.gauges});
  BenchFigures figures = face->panel()
                             ? bench_panel_frames(*face->panel(), model, frames, sweeps, seconds_now)
                             : bench_frames(*face->gauges()[0].installation, model, frames, sweeps, seconds_now);
  return bench_report(name, figures, painter_line(face->modules()));
}

namespace {

std::string printed(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

std::string bench_report(const std::string& name, const BenchFigures& b, const std::string& painter_line) {
  const double us = 1e6;
  std::string text = printed("%s: %ld frames of %d x %d, %zu elements (%zu element pixels)\n", name.c_str(), b.frames,
                             int(b.width), int(b.height), b.elements, b.element_pixels);
  const bool on_panel = b.panel;
  if (on_panel) text += printed("  %zu gauges on one panel, %.1f of them changed per frame\n", b.gauges, b.changed);
  text += printed("  frame   %10.1f us  %10.0f frames per second\n", b.frame * us, 1 / b.frame);
  text += printed("    update   %8.1f us\n    generate %8.1f us\n    draw     %8.1f us\n", b.update * us,
                  b.generate * us, b.draw * us);
  if (b.compose > 0) text += printed("    compose  %8.1f us  (the panel's picture)\n", b.compose * us);
  text += printed("  floor   %10.1f us  (copying each element's pixels once)\n", b.floor * us);
  text += painter_line;
  text += printed("  frame / floor %6.2f\n", b.frame / b.floor);
  text += printed("  at 25 frames per second %5.2f%% of one core\n", 25 * b.frame * 100);
  const struct {
    const char* what;
    double value;
  } figures[] = {
      {"frames_per_second", 1 / b.frame}, {"frame_us", b.frame * us},       {"update_us", b.update * us},
      {"generate_us", b.generate * us},   {"draw_us", b.draw * us},         {"floor_us", b.floor * us},
      {"frame_over_floor", b.frame / b.floor}, {"core_at_25_fps", 25 * b.frame},
  };
  for (const auto& f : figures) text += printed("bench %s %s %.3f\n", name.c_str(), f.what, f.value);
  if (on_panel) {
    text += printed("bench %s gauges %zu\n", name.c_str(), b.gauges);
    text += printed("bench %s compose_us %.3f\n", name.c_str(), b.compose * us);
    text += printed("bench %s changed_gauges %.3f\n", name.c_str(), b.changed);
  }
  return text;
}

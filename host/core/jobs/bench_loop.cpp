#include "jobs/bench_loop.h"

#include <cstdio>

#include "jobs/copy_floor.h"

BenchFigures bench_frames(LoadedFace& face, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)()) {
  face.tick();  // bitmaps decoded, text painters warm
  const bool composed = face.composed();
  if (composed) face.picture();
  const std::vector<LoadedFace::Gauge> gauges = face.gauges();

  // The frames, timed whole and by phase.
  double update = 0, generate = 0, draw = 0, compose = 0;
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    for (const VariableSetting& s : sweeps) model.set(s.variable, model.value(s.variable) + s.number);
    for (const LoadedFace::Gauge& g : gauges) {
      double t0 = seconds_now();
      g.installation->update();
      double t1 = seconds_now();
      g.installation->generate();
      double t2 = seconds_now();
      g.installation->draw();
      double t3 = seconds_now();
      update += t1 - t0, generate += t2 - t1, draw += t3 - t2;
    }
    if (!composed) continue;
    double t4 = seconds_now();
    face.picture();
    compose += seconds_now() - t4;
  }
  double frame_time = (seconds_now() - start) / frames;

  // Each gauge's spans onto a face-sized canvas of its own; on a panel,
  // each canvas's rows then onto the panel once.
  struct Floor {
    Canvas canvas;
    std::vector<Span> spans;
    int32_t x, y;
  };
  std::vector<Floor> floors;
  size_t elements = 0, floor_pixels = 0;
  for (const LoadedFace::Gauge& g : gauges) {
    const Canvas& drawn = *g.installation->host().canvas();
    floors.push_back({Canvas(drawn.width, drawn.height), drawn_spans(g.installation->host()), g.x, g.y});
    elements += floors.back().spans.size();
    for (const Span& s : floors.back().spans) floor_pixels += size_t(s.width) * s.height;
  }
  const Canvas& picture = composed ? face.picture() : floors.front().canvas;
  const int32_t width = picture.width, height = picture.height;
  Canvas panel_floor(composed ? width : 1, composed ? height : 1);
  start = seconds_now();
  for (long f = 0; f < frames; ++f)
    for (Floor& floor : floors) {
      copy_spans(floor.canvas, floor.spans);
      if (composed)
        copy_spans(panel_floor,
                   {{floor.canvas.pixels.data(), floor.canvas.width, floor.canvas.height, floor.x, floor.y}});
    }
  double floor_time = (seconds_now() - start) / frames;

  return {.frames = frames, .width = width, .height = height, .elements = elements, .element_pixels = floor_pixels,
          .frame = frame_time, .update = update / frames, .generate = generate / frames, .draw = draw / frames,
          .floor = floor_time, .gauges = gauges.size(), .compose = compose / frames};
}

std::string bench_target(ModulePort& port, const std::string& path, SimulatorModel& model, long frames,
                         const std::vector<VariableSetting>& sweeps, double (*seconds_now)(),
                         const std::function<std::string(const std::vector<GaugeModule*>&)>& painter_line) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  if (!sweeps.empty()) name += ":sweep";
  std::unique_ptr<LoadedFace> face = load_face(port, path, model);
  BenchFigures figures = bench_frames(*face, model, frames, sweeps, seconds_now);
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
  const bool on_panel = b.gauges > 1 || b.compose > 0;
  if (on_panel) text += printed("  %zu gauges on one panel\n", b.gauges);
  text += printed("  frame   %10.1f us  %10.0f frames per second\n", b.frame * us, 1 / b.frame);
  text += printed("    update   %8.1f us\n    generate %8.1f us\n    draw     %8.1f us\n", b.update * us,
                  b.generate * us, b.draw * us);
  if (b.compose > 0) text += printed("    compose  %8.1f us  (the panel's picture)\n", b.compose * us);
  text += printed("  floor   %10.1f us  (copying each element's pixels once)\n", b.floor * us);
  text += painter_line;
  text += printed("  frame / floor %6.2f\n", b.frame / b.floor);
  const struct {
    const char* what;
    double value;
  } figures[] = {
      {"frames_per_second", 1 / b.frame}, {"frame_us", b.frame * us},       {"update_us", b.update * us},
      {"generate_us", b.generate * us},   {"draw_us", b.draw * us},         {"floor_us", b.floor * us},
      {"frame_over_floor", b.frame / b.floor},
  };
  for (const auto& f : figures) text += printed("bench %s %s %.3f\n", name.c_str(), f.what, f.value);
  if (on_panel) {
    text += printed("bench %s gauges %zu\n", name.c_str(), b.gauges);
    text += printed("bench %s compose_us %.3f\n", name.c_str(), b.compose * us);
  }
  return text;
}

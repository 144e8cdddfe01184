/*
 * Times a gauge's frames, then times plain copies of the same elements' pixels, and formats both
 * as a report. bench_frames needs a session whose gauge is already installed, and a frame count
 * above zero because every total is divided by it. The floor is measured after the frames, since
 * its spans and canvas size come from what the gauge has drawn. bench_report only converts and
 * prints the figures.
 */
#include "run/bench_loop.h"

#include <cstdio>

#include "run/copy_floor.h"

BenchFigures bench_frames(GaugeSession& session, SimulatorModel& model, long frames,
                          const std::vector<VariableSetting>& sweeps, double (*seconds_now)()) {
  GaugeInstallation& gauge = session.installation();
  // Runs one frame before the clock starts, so that first-time work does not weigh on the average.
  gauge.tick();  // bitmaps decoded, text painter warm

  // The frames, timed whole and by phase.
  double update = 0, generate = 0, draw = 0;
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
    // Falls inside the frame time but before t0, so the cost of the sweeps is in frame and in none
    // of the phases. The three phases can therefore add up to less than the frame.
    for (const VariableSetting& s : sweeps) model.set(s.variable, model.value(s.variable) + s.number);
    double t0 = seconds_now();
    gauge.update();
    double t1 = seconds_now();
    gauge.generate();
    double t2 = seconds_now();
    gauge.draw();
    double t3 = seconds_now();
    update += t1 - t0, generate += t2 - t1, draw += t3 - t2;
  }
  double frame_time = (seconds_now() - start) / frames;

  const Canvas& drawn = *session.host().canvas();
  Canvas floor_canvas(drawn.width, drawn.height);
  // Collected once outside the timed loop, so the floor measures copying alone.
  std::vector<Span> spans = drawn_spans(session.host());
  size_t floor_pixels = 0;
  // Counts whole spans, including parts that copy_spans clips away at the canvas edge.
  for (const Span& s : spans) floor_pixels += size_t(s.width) * s.height;
  start = seconds_now();
  for (long f = 0; f < frames; ++f) copy_spans(floor_canvas, spans);
  double floor_time = (seconds_now() - start) / frames;

  return {.frames = frames, .width = drawn.width, .height = drawn.height, .elements = spans.size(),
          .element_pixels = floor_pixels, .frame = frame_time, .update = update / frames,
          .generate = generate / frames, .draw = draw / frames, .floor = floor_time};
}

namespace {

std::string printed(const char* format, auto... values) {
  // snprintf cuts longer output to 255 characters and the terminator.
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

std::string bench_report(const std::string& name, const BenchFigures& b, const std::string& painter_line) {
  const double us = 1e6;
  std::string text = printed("%s: %ld frames of %d x %d, %zu elements (%zu element pixels)\n", name.c_str(), b.frames,
                             int(b.width), int(b.height), b.elements, b.element_pixels);
  text += printed("  frame   %10.1f us  %10.0f frames per second\n", b.frame * us, 1 / b.frame);
  text += printed("    update   %8.1f us\n    generate %8.1f us\n    draw     %8.1f us\n", b.update * us,
                  b.generate * us, b.draw * us);
  text += printed("  floor   %10.1f us  (copying each element's pixels once)\n", b.floor * us);
  text += painter_line;
  text += printed("  frame / floor %6.2f\n", b.frame / b.floor);
  // With a frame of 0.0005 s and a floor of 0.00005 s, this gives 2000 frames per second, 500 us,
  // 50 us and a ratio of 10.
  const struct {
    const char* what;
    double value;
  } figures[] = {
      {"frames_per_second", 1 / b.frame}, {"frame_us", b.frame * us},       {"update_us", b.update * us},
      {"generate_us", b.generate * us},   {"draw_us", b.draw * us},         {"floor_us", b.floor * us},
      {"frame_over_floor", b.frame / b.floor},
  };
  for (const auto& f : figures) text += printed("bench %s %s %.3f\n", name.c_str(), f.what, f.value);
  return text;
}

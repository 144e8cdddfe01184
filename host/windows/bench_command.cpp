// gaugehost bench: how fast gaugehost draws a gauge, against the floor of
// copying every drawn element's pixels once into the frame.
//
// A frame is what `render` does once: gauge_update, gauge_generate and
// gauge_draw, each through the ABI guard, with every element drawn. The
// floor copies, per element, its bitmap's rows as they are (a needle's
// unturned, a string's text box as one row span per line) into a frame
// the size of the face: no turning, no colour lookup, no see-through test.
#include <windows.h>

#include <cstdio>

#include "catalogue_file.h"
#include "commands.h"
#include "copy_floor.h"
#include "gauge_lifecycle.h"
#include "variable_settings.h"

namespace {

double seconds_now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return double(counter.QuadPart) / double(frequency.QuadPart);
}

}  // namespace

int bench_command(const CommandLine& line) {
  const std::string& module = line.operand();
  const long frames = static_cast<long>(line.whole("--frames"));
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);
  const std::vector<VariableSetting>& sweeps = line.settings("--sweep");

  GaugeSession session(module, model);
  GaugeInstallation& gauge = session.installation();
  gauge.tick();  // bitmaps decoded, text painter warm

  // The frames, timed whole and by phase.
  double update = 0, generate = 0, draw = 0;
  double start = seconds_now();
  for (long f = 0; f < frames; ++f) {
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
  const GdiTextPainter& text = session.module().text_painter();
  std::printf("  changed texts: %zu from glyphs, %zu by DrawText\n", text.assembled_texts(), text.drawn_texts());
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

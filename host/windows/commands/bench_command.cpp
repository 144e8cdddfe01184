// gaugehost bench: the loop and its report are bench_loop.h's; here the
// system's clock and the GDI painter's count of texts.
#include <windows.h>

#include "commands.h"
#include "commands/variable_settings.h"
#include "jobs/bench_loop.h"
#include "system_module_port.h"

namespace {

double seconds_now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return double(counter.QuadPart) / double(frequency.QuadPart);
}

}  // namespace

int bench_command(const CommandLine& line) {
  SimulatorModel model = model_from(line);
  // gaugehost's port paints strings with GDI (system_module_port.cpp).
  auto painter_line = [](const std::vector<GaugeModule*>& modules) {
    size_t assembled = 0, drawn = 0;
    for (GaugeModule* m : modules) {
      PaintedTexts texts = m->text_painter().painted_texts();
      assembled += texts.assembled, drawn += texts.drawn;
    }
    return "  changed texts: " + std::to_string(assembled) + " from glyphs, " + std::to_string(drawn) + " by DrawText\n";
  };
  BenchTarget target{.path = line.operand(), .name = line.text("--name"),
                     .gauges = static_cast<size_t>(line.whole("--gauges"))};
  std::fputs(bench_target(system_module_port(), target, model, static_cast<long>(line.whole("--frames")),
                          line.settings("--sweep"), seconds_now, painter_line)
                 .c_str(),
             stdout);
  return 0;
}

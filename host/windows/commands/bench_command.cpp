// gaugehost bench: the loop and its report are bench_loop.h's; here the
// system's clock and the GDI painter's count of texts.
#include <windows.h>

#include "commands.h"
#include "commands/variable_settings.h"
#include "gdi_text_painter.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "run/bench_loop.h"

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
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);
  const std::vector<VariableSetting>& sweeps = line.settings("--sweep");
  GaugeSession session(module, model);
  BenchFigures figures = bench_frames(session, model, static_cast<long>(line.whole("--frames")), sweeps, seconds_now);

  std::string name = module.substr(module.find_last_of("/\\") + 1);
  if (!sweeps.empty()) name += ":sweep";
  // gaugehost's port paints strings with GDI (system_module_port.cpp).
  const auto& text = static_cast<const GdiTextPainter&>(session.module().text_painter());
  std::string painter_line = "  changed texts: " + std::to_string(text.assembled_texts()) + " from glyphs, " +
                             std::to_string(text.drawn_texts()) + " by DrawText\n";
  std::fputs(bench_report(name, figures, painter_line).c_str(), stdout);
  return 0;
}

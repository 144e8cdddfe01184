// Bench's loop on the test gauge (in_program_port.h), timed by a clock
// that moves one second per reading, so that every figure is known.
#include "jobs/bench_loop.h"

#include <gtest/gtest.h>

#include "in_program_port.h"
#include "test_folder.h"

namespace {

double readings = 0;
double one_second_per_reading() { return readings++; }

}  // namespace

TEST(BenchLoop, TimesEachPhaseAndTheFloorAndSweepsTheVariables) {
  InProgramPort port;
  SimulatorModel model;
  GaugeSession session(port, "host_test_gauge.gau", model);
  readings = 0;
  const long frames = 4;
  BenchFigures b =
      bench_frames(session.installation(), model, frames, {{.variable = 0x2D, .number = 10}}, one_second_per_reading);

  // The frames timed whole read the clock only at their start and end: one
  // second over all frames, as the floor's two readings. Timed again by
  // phase, each frame reads it four times, a second apart.
  EXPECT_EQ(b.frame, 1.0 / frames);
  EXPECT_EQ(b.update, 1);
  EXPECT_EQ(b.generate, 1);
  EXPECT_EQ(b.draw, 1);
  EXPECT_EQ(b.floor, 1.0 / frames);
  EXPECT_EQ(model.value(0x2D), 40) << "each frame's sweep adds its step, the phases' frames swept from the start again";
  EXPECT_EQ(b.elements, session.graph().gauges[0].elements.size()) << "every element of the test gauge is drawn";
  EXPECT_EQ(b.width, 64);
  EXPECT_EQ(b.height, 64);

  std::string report = bench_report("T.gau", b, "  painter\n");
  EXPECT_NE(report.find("bench T.gau floor_us 250000.000\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  painter\n  frame / floor   1.00\n"), std::string::npos) << report;
  EXPECT_NE(report.find("bench T.gau frame_over_floor 1.000\n"), std::string::npos) << report;
  EXPECT_NE(report.find("bench T.gau core_at_25_fps 6.250\n"), std::string::npos)
      << "25 frames of 1 / 4 seconds:\n" << report;
  EXPECT_EQ(report.find("compose"), std::string::npos) << "a lone gauge composes no panel:\n" << report;
}

// On a panel of three gauges the frames timed whole read the clock at their
// start and end; timed by phase, each reads it four times a gauge and twice
// for composing the picture.
TEST(BenchLoop, APanelsFrameIsEveryGaugesFrameThenComposing) {
  const TestFolder folder("bench_loop_");
  const std::string panel_file =
      folder.write("p.panel", "panel 200 80\ngauge knob two_gauges.gau\n"
                              "gauge readout two_gauges.gau gauge=2 at=70,0\ngauge test host_test_gauge.gau at=136,0\n");
  InProgramPort port;
  SimulatorModel model;
  Panel panel(port, read_panel_file(panel_file), model);
  readings = 0;
  const long frames = 4;
  BenchFigures b = bench_panel_frames(panel, model, frames, {{.variable = 0x2D, .number = 10}}, one_second_per_reading);
  EXPECT_EQ(b.update, 3);
  EXPECT_EQ(b.draw, 3);
  EXPECT_EQ(b.compose, 1);
  EXPECT_EQ(b.frame, 1.0 / frames);
  EXPECT_EQ(b.floor, 1.0 / frames);
  EXPECT_EQ(model.value(0x2D), 40) << "each frame's sweep adds its step once, for every gauge, from the start again";
  EXPECT_EQ(b.gauges, 3u);
  EXPECT_EQ(b.changed, 2) << "the readout and the test gauge show the swept course; the knob does not";
  EXPECT_EQ(b.elements, 2u + 3u + 7u) << "every element of every gauge is drawn";
  EXPECT_EQ(b.width, 200);
  EXPECT_EQ(b.height, 80);
  std::string report = bench_report("p.panel", b, "");
  for (const char* line : {"    compose  1000000.0 us  (the panel's picture)\n", "bench p.panel gauges 3\n",
                           "bench p.panel compose_us 1000000.000\n", "bench p.panel changed_gauges 2.000\n"})
    EXPECT_NE(report.find(line), std::string::npos) << "expected the line " << line << "in:\n" << report;
}

// What bench is given decides what it loads and how it names the report: a
// module's one gauge; a panel's gauges, all of them, or only its first N
// with ":N" in the name, N past the panel's gauges keeping them all; and
// the painter line is asked of the modules loaded.
TEST(BenchLoop, LoadsTheFaceItIsGivenAndNamesItsReport) {
  const TestFolder folder("bench_loop_");
  const std::string panel =
      folder.write("p.panel", "panel 200 80\ngauge knob two_gauges.gau\n"
                              "gauge readout two_gauges.gau gauge=2 at=70,0\ngauge test host_test_gauge.gau at=136,0\n");
  struct Case {
    std::string path;
    size_t gauges;
    const char* name;     // the report's
    const char* figure;   // its gauges figure; null for a module's report, which has none
    size_t modules;       // handed to the painter line
  } cases[] = {
      {"host_test_gauge.gau", 0, "host_test_gauge.gau", nullptr, 1},
      {panel, 0, "p.panel", "gauges 3\n", 2},
      {panel, 2, "p.panel:2", "gauges 2\n", 1},
      {panel, 5, "p.panel:5", "gauges 3\n", 2},
  };
  for (const Case& c : cases) {
    InProgramPort port;
    SimulatorModel model;
    size_t modules = 0;
    auto painter_line = [&](const std::vector<GaugeModule*>& loaded) {
      modules = loaded.size();
      return std::string("  painter\n");
    };
    const BenchTarget target{.path = c.path, .name = "", .gauges = c.gauges};
    std::string report = bench_target(port, target, model, 2, {}, one_second_per_reading, painter_line);
    std::string prefix = std::string("bench ") + c.name + " ";
    EXPECT_NE(report.find(prefix + "frame_us "), std::string::npos) << c.name << ":\n" << report;
    if (c.figure)
      EXPECT_NE(report.find(prefix + c.figure), std::string::npos) << c.name << ":\n" << report;
    else
      EXPECT_EQ(report.find(" gauges "), std::string::npos) << c.name << ":\n" << report;
    EXPECT_EQ(modules, c.modules) << c.name;
  }
}

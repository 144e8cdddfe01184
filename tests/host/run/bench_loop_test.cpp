// Bench's loop on the test gauge (linked_module_port.h), timed by a clock
// that moves one second per reading, so that every figure is known.
#include "run/bench_loop.h"

#include <gtest/gtest.h>

#include "linked_module_port.h"

namespace {

double readings = 0;
double one_second_per_reading() { return readings++; }

}  // namespace

TEST(BenchLoop, TimesEachPhaseAndTheFloorAndSweepsTheVariables) {
  LinkedModulePort port;
  SimulatorModel model;
  GaugeSession session(port, "host_test_gauge.gau", model);
  readings = 0;
  const long frames = 4;
  BenchFigures b = bench_frames(session, model, frames, {{.variable = 0x2D, .number = 10}}, one_second_per_reading);

  // Per frame four readings, one second apart: one for each phase; the
  // loop's own start and end add one second over all frames, the floor's
  // two readings one second.
  EXPECT_EQ(b.update, 1);
  EXPECT_EQ(b.generate, 1);
  EXPECT_EQ(b.draw, 1);
  EXPECT_EQ(b.frame, (4.0 * frames + 1) / frames);
  EXPECT_EQ(b.floor, 1.0 / frames);
  EXPECT_EQ(model.value(0x2D), 40) << "each frame's sweep adds its step";
  EXPECT_EQ(b.elements, session.graph().gauges[0].elements.size()) << "every element of the test gauge is drawn";
  EXPECT_EQ(b.width, 64);
  EXPECT_EQ(b.height, 64);

  std::string report = bench_report("T.gau", b, "  painter\n");
  EXPECT_NE(report.find("bench T.gau floor_us 250000.000\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  painter\n  frame / floor  17.00\n"), std::string::npos) << report;
  EXPECT_NE(report.find("bench T.gau frame_over_floor 17.000\n"), std::string::npos) << report;
}

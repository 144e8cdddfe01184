// Soak's cycles and checks on the test gauge (in_program_port.h), with
// the process's counters stood in for.
#include "jobs/soak_cycles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "in_program_port.h"
#include "test_folder.h"

namespace {

SoakReport soak(const SoakRequest& request, const std::function<ProcessUsage()>& usage) {
  InProgramPort port;
  SimulatorModel model;
  model.set(0x2D, 90);
  return soak_module(port, request, model, usage);
}

ProcessUsage steady() { return {.allocations = 7, .private_bytes = 4096, .working_set = 8192}; }

}  // namespace

TEST(SoakCycles, AGaugeThatKeepsNothingPasses) {
  SoakReport r = soak({.module = "modules/host_test_gauge.gau", .cycles = 4}, steady);
  EXPECT_EQ(r.failures, std::vector<std::string>{});
  EXPECT_NE(r.text.find("host_test_gauge.gau: 4 cycles, two installations each"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("soak host_test_gauge.gau frames_differing 0\n"), std::string::npos) << r.text;
}

TEST(SoakCycles, GrowthBetweenTheTwoReadingsFails) {
  // Each reading grows: one allocation, 2 MiB, one GDI object, one handle.
  long readings = 0;
  auto growing = [&] {
    ++readings;
    return ProcessUsage{.allocations = readings, .private_bytes = size_t(readings) << 21, .working_set = 0,
                        .gdi_objects = static_cast<unsigned long>(readings), .handles = static_cast<unsigned long>(readings)};
  };
  SoakReport r = soak({.module = "host_test_gauge.gau", .cycles = 3}, growing);
  EXPECT_EQ(r.failures, (std::vector<std::string>{
                            "expected live allocations after the last cycle to equal those after the warm-up (1), got 2",
                            "expected GDI objects after the last cycle to equal those after the warm-up (1), got 2",
                            "expected handles after the last cycle to equal those after the warm-up (1), got 2",
                            "expected private bytes to grow by at most 1048576, got 2097152 -> 4194304",
                        }));
}

TEST(SoakCycles, ItsScenarioFailingBeforeAndAfterFails) {
  TestFolder folder("soak_cycles_");
  const std::string scenario = folder.write("fails.scn", "load host_test_gauge.gau\nexpect-var 0x2D 1\n");
  testing::internal::CaptureStderr();
  SoakReport r = soak({.module = "host_test_gauge.gau", .cycles = 2, .scenario = scenario}, steady);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.failures,
            (std::vector<std::string>{"expected scenario " + scenario + " to pass before the cycles, got 1 failed expectation(s)",
                                      "expected scenario " + scenario + " to pass after the cycles, got 1 failed expectation(s)"}));
  EXPECT_NE(r.text.find("  scenario before the cycles: 1 expectation(s) failed\n"), std::string::npos) << r.text;
}

// A panel's every gauge soaked together: each module of it once, two
// installations of each gauge, every call counted.
TEST(SoakCycles, APanelSoaksEveryGaugeOfEveryModule) {
  TestFolder folder("soak_cycles_");
  const std::string file = folder.write("p.panel", "panel 200 80\ngauge knob two_gauges.gau\n"
                                                   "gauge readout two_gauges.gau gauge=2 at=70,0\ngauge test host_test_gauge.gau at=136,0\n");
  SoakReport panel = soak({.module = file, .cycles = 4}, steady);
  SoakReport one = soak({.module = "host_test_gauge.gau", .cycles = 4}, steady);
  EXPECT_EQ(panel.failures, std::vector<std::string>{});
  EXPECT_NE(panel.text.find("p.panel: 4 cycles, two installations each"), std::string::npos) << panel.text;
  // Each module: module_init and module_deinit at its load and each cycle;
  // each installation: gauge_install, gauge_initialize, one frame of three
  // calls and gauge_kill each cycle; two installations a gauge.
  auto calls = [](long modules, long gauges) { return std::to_string(2 * modules + 4 * (2 * modules + 12 * gauges)); };
  EXPECT_NE(one.text.find("soak host_test_gauge.gau calls " + calls(1, 1) + "\n"), std::string::npos) << one.text;
  EXPECT_NE(panel.text.find("soak p.panel calls " + calls(2, 3) + "\n"), std::string::npos) << panel.text;
}

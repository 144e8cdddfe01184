// inspect's text of a panel on the stand-in modules of in_program_port.h.
#include "inspect/panel_description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "in_program_port.h"
#include "test_folder.h"

namespace {

const char* const kTwoAndTest =
    "panel 210 80 background=0,0,200\n"
    "gauge knob two_gauges.gau at=0,0\n"
    "gauge readout two_gauges.gau gauge=TWIN_READOUT at=70,0\n"
    "gauge test host_test_gauge.gau at=140,10\n";

// inspect on a panel: each gauge by its own name, which of its module's
// gauges it is, where it stands and at what scale.
TEST(PanelDescription, NamesEachGaugeWithItsModulePlaceAndScale) {
  TestFolder folder("panel_description_");
  const std::string file = folder.write("p.panel", kTwoAndTest);
  InProgramPort port;
  SimulatorModel model;
  Panel panel(port, read_panel_file(file), model);
  const std::string text = describe_panel(panel, model);
  for (const char* expected : {"210 x 80", "3 gauge(s) of 2 module(s)",
                               "gauge knob: GaugeHeader \"TWIN_KNOB\", gauge 1 of 2 in",
                               "gauge readout: GaugeHeader \"TWIN_READOUT\", gauge 2 of 2 in",
                               "gauge test: GaugeHeader \"HOST_TEST\", gauge 1 of 1 in", " at (140, 10), scale 1\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << "expected \"" << expected << "\" in:\n" << text;
}

}  // namespace

// A panel on the stand-in modules of in_program_port.h: the module of two
// gauges placed gauge by gauge beside the test gauge, on one model.
#include "panel/panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/host_error.h"
#include "drawing/png_file.h"
#include "in_program_port.h"
#include "model/simulator_model.h"
#include "test_folder.h"

namespace {

// A folder of its own per test for panel files and what they name.
struct PanelFolder : TestFolder {
  PanelFolder() : TestFolder("panel_") {}
};

const char* const kTwoAndTest =
    "panel 210 80 background=0,0,200\n"
    "gauge knob two_gauges.gau at=0,0\n"
    "gauge readout two_gauges.gau gauge=TWIN_READOUT at=70,0\n"
    "gauge test host_test_gauge.gau at=140,10\n";

TEST(Panel, LoadsAModuleNamedTwiceOnceWithAnInstallationPerGauge) {
  PanelFolder f;
  InProgramPort port;
  SimulatorModel model;
  Panel panel(port, read_panel_file(f.write("p.panel", kTwoAndTest)), model);
  ASSERT_EQ(panel.gauges().size(), 3u);
  EXPECT_EQ(panel.modules().size(), 2u);
  EXPECT_EQ(panel.gauges()[0].module, panel.gauges()[1].module);
  EXPECT_EQ(panel.gauges()[0].installation->host().gauge().name, "TWIN_KNOB");
  EXPECT_EQ(panel.gauges()[1].installation->host().gauge().name, "TWIN_READOUT");
  EXPECT_EQ(panel.gauges()[2].installation->host().gauge().name, "HOST_TEST");
  for (const Panel::Gauge& g : panel.gauges()) EXPECT_TRUE(g.installation->installed()) << g.name();
}

TEST(Panel, AnEventOneGaugeSendsChangesWhatAnotherShowsNextFrame) {
  PanelFolder f;
  InProgramPort port;
  SimulatorModel model;
  Panel panel(port, read_panel_file(f.write("p.panel", kTwoAndTest)), model);
  model.set(0x2D, 41);
  panel.tick();
  EXPECT_FALSE(panel.gauges()[1].installation->host().canvas() == nullptr);
  Panel::Gauge* knob = panel.gauge_at(10, 10);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->name(), "knob");
  knob->installation->host().click(knob->face_x(10), knob->face_y(10));
  EXPECT_EQ(model.value(0x2D), 42);
  panel.tick();
  // Both gauges that show 0x2D read the one model.
  EXPECT_EQ(std::string(reinterpret_cast<const StringElement*>(
                            panel.find("readout")->installation->host().gauge().elements[2].element)
                            ->text_buffer),
            "42");
  EXPECT_EQ(std::string(reinterpret_cast<const StringElement*>(
                            panel.find("test")->installation->host().gauge().elements[6].element)
                            ->text_buffer),
            "42");
}

TEST(Panel, FindsTheTopmostGaugeUnderAPanelPoint) {
  PanelFolder f;
  InProgramPort port;
  SimulatorModel model;
  Panel panel(port,
              read_panel_file(f.write("p.panel",
                                      "panel 200 200\n"
                                      "gauge low two_gauges.gau scale=2\n"
                                      "gauge high two_gauges.gau gauge=2 at=100,100\n")),
              model);
  struct Case {
    int x, y;
    const char* gauge;  // or null: on no gauge
    int face_x, face_y;
  } cases[] = {
      {0, 0, "low", 0, 0},         {127, 10, "low", 63, 5},    {99, 99, "low", 49, 49},
      {100, 100, "high", 0, 0},    {127, 127, "high", 27, 27}, {163, 163, "high", 63, 63},
      {164, 100, nullptr, 0, 0},   {128, 10, nullptr, 0, 0},   {199, 199, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    Panel::Gauge* g = panel.gauge_at(c.x, c.y);
    std::string at = "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    if (!c.gauge) {
      EXPECT_EQ(g, nullptr) << at;
      continue;
    }
    ASSERT_NE(g, nullptr) << at;
    EXPECT_EQ(g->name(), c.gauge) << at;
    EXPECT_EQ(g->face_x(c.x), c.face_x) << at;
    EXPECT_EQ(g->face_y(c.y), c.face_y) << at;
  }
}

TEST(Panel, ComposesTheBackgroundAndEachGaugesLastFrame) {
  PanelFolder f;
  InProgramPort port;
  SimulatorModel model;
  Bitmap wall{210, 80, std::vector<uint32_t>(210 * 80, 0x102030)};
  write_png(wall, f.dir + "/wall.png", 1);
  Panel panel(port,
              read_panel_file(f.write("p.panel",
                                      "panel 210 80 background=wall.png\n"
                                      "gauge knob two_gauges.gau\n"
                                      "gauge test host_test_gauge.gau at=140,10\n")),
              model);
  EXPECT_FALSE(panel.drawn());
  model.set(0x84, 1);
  panel.tick();
  EXPECT_TRUE(panel.drawn());
  const Canvas& c = panel.compose();
  struct Case {
    int x, y;
    uint32_t rgb;
    const char* what;
  } cases[] = {
      {100, 40, 0x102030, "the background between the gauges"},
      {2, 2, 0x646464, "the knob's face"},
      {33, 43, 0xFF00FF, "the knob's icon in state 1"},
      {30, 40, 0x646464, "the icon's see-through corner shows the face beneath"},
      {142, 12, 0x646464, "the test gauge's face at its place"},
      {149, 51, 0x0000FF, "the test gauge's slider"},
  };
  for (const Case& k : cases) EXPECT_EQ(c.at(k.x, k.y), k.rgb) << k.what;
}

TEST(Panel, RefusesWhatTheFileNamesButCannotBeAtItsLine) {
  PanelFolder f;
  f.write("text.gau", "This is a text file, not a module.\n");
  f.write("bad.png", "no image");
  Bitmap small{10, 10, std::vector<uint32_t>(100, 1)};
  write_png(small, f.dir + "/small.png", 1);
  const std::string panel = "panel 200 80\n";
  struct Case {
    std::string text;
    std::string message;  // after "{dir}/p.panel:"
  } cases[] = {
      {panel + "gauge a missing.gau\n", "2: missing.gau: no such file"},
      {panel + "gauge a text.gau\n", "2: text.gau: "},
      {panel + "gauge a two_gauges.gau gauge=3\n", "2: gauge=3, but two_gauges.gau lists 2 gauge(s)"},
      {panel + "gauge a two_gauges.gau gauge=TWIN\n",
       "2: two_gauges.gau has no gauge named \"TWIN\"; its gauges are \"TWIN_KNOB\", \"TWIN_READOUT\""},
      {panel + "gauge a two_gauges.gau\ngauge b two_gauges.gau at=150,0\n",
       "3: gauge b's 64 x 64 face at scale 1, placed at (150, 0), does not fit on the 200 x 80 panel"},
      {panel + "gauge a two_gauges.gau scale=2\n",
       "2: gauge a's 64 x 64 face at scale 2, placed at (0, 0), does not fit on the 200 x 80 panel"},
      {panel + "gauge a no_install.gau\n", "2: gauge a: GaugeHeader \"HOST_TEST\" gauge_install did not call install_elements"},
      {panel + "catalogue none.catalogue\ngauge a two_gauges.gau\n",
       "2: cannot open the catalogue file none.catalogue"},
      {"panel 200 80 background=none.png\ngauge a two_gauges.gau\n",
       "1: background none.png: missing: no such file"},
      {"panel 200 80 background=bad.png\ngauge a two_gauges.gau\n", "1: background bad.png: not an image: neither a PNG nor a BMP file"},
      {"panel 200 80 background=small.png\ngauge a two_gauges.gau\n",
       "1: the background image is 10 x 10; the panel is 200 x 80"},
  };
  for (const Case& c : cases) {
    std::string path = f.write("p.panel", c.text);
    std::string expected = path + ":" + c.message;
    std::string got;
    try {
      InProgramPort port;
      SimulatorModel model;
      Panel p(port, read_panel_file(path), model);
    } catch (const HostError& e) {
      got = e.what();
    }
    EXPECT_EQ(got.substr(0, expected.size()), expected) << c.text;
  }
}

}  // namespace

// Composed only where a gauge's canvas changed, the panel shows at every
// frame what composing it whole shows: over a scenario of frames at rest,
// variables that each gauge shows, a click, gauges overlapping at scales 1
// and 2 on an image, and a module reloaded under the gauges that lie over
// it, frame by frame.
TEST(Panel, ComposingWhatChangedShowsWhatComposingTheWholePanelShows) {
  PanelFolder f;
  InProgramPort port;
  SimulatorModel model;
  Bitmap wall{200, 160, {}};
  for (int32_t i = 0; i < 200 * 160; ++i) wall.pixels.push_back(0x010203u * uint32_t(i % 97) + 0x100000u);
  write_png(wall, f.dir + "/wall.png", 1);
  Panel panel(port,
              read_panel_file(f.write("p.panel",
                                      "panel 200 160 background=wall.png\n"
                                      "gauge knob two_gauges.gau at=0,0\n"
                                      "gauge test host_test_gauge.gau at=40,20 scale=2\n"
                                      "gauge readout two_gauges.gau gauge=TWIN_READOUT at=100,60\n"
                                      "gauge knob2 two_gauges.gau at=130,90\n")),
              model);
  struct Step {
    const char* what;
    void (*act)(Panel&, SimulatorModel&);
  } steps[] = {
      {"the first frame", [](Panel&, SimulatorModel&) {}},
      {"a frame at rest", [](Panel&, SimulatorModel&) {}},
      {"both knobs' icons", [](Panel&, SimulatorModel& m) { m.set(0x84, 1); }},
      {"the course every gauge but the knobs shows", [](Panel&, SimulatorModel& m) { m.set(0x2D, 200); }},
      {"the test gauge's slider, under the readout", [](Panel&, SimulatorModel& m) { m.set(0x28, 9); }},
      {"its table needle", [](Panel&, SimulatorModel& m) { m.set(0x89, 15); }},
      {"a click on the knob", [](Panel& p, SimulatorModel&) { p.find("knob")->installation->host().click(5, 5); }},
      {"another frame at rest", [](Panel&, SimulatorModel&) {}},
  };
  auto expect_as_whole = [&](const std::string& what) {
    Canvas whole(200, 160);
    compose_panel(whole, panel.background(), panel.placed_canvases());
    const Canvas& composed = panel.compose();
    int differ = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) differ += composed.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differ, 0) << what << ": pixels that differ from the whole panel composed";
  };
  for (const Step& s : steps) {
    s.act(panel, model);
    panel.tick();
    expect_as_whole(s.what);
  }
  panel.replace_module(0, f.dir + "/two_gauges.gau");  // the knobs and the readout, installed anew
  expect_as_whole("the module reloaded, before its gauges draw");
  panel.tick();
  expect_as_whole("the reloaded gauges' first frame");
  model.set(0x2D, 10);
  panel.tick();
  expect_as_whole("the course again, after the reload");
}

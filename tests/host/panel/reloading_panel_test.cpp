// A panel's modules reloaded one at a time, on the stand-in modules of
// in_program_port.h: the module of two gauges (knob and readout) beside
// the test gauge, each module file with scripted copies. A module that
// fails to reload leaves the other gauges and the model as they were.
#include "panel/reloading_panel.h"

#include <gtest/gtest.h>

#include <map>

#include "base/host_error.h"
#include "in_program_port.h"
#include "scripted_copies.h"

namespace {

constexpr uint32_t kCourse = 0x2D;

// Line 2 the knob, 3 the readout, 4 the test gauge.
const char* const kPanel =
    "panel 210 80 background=0,0,200\n"
    "gauge knob twins.gau\n"
    "gauge readout twins.gau gauge=2 at=70,0\n"
    "gauge test tested.gau at=140,10\n";

struct Shown {
  InProgramPort port;
  SimulatorModel model;
  ReloadingPanel reloading;
  std::vector<LoggedEvent> events_before;

  // `copies`: per module file of the panel, the names its copies take.
  explicit Shown(const std::map<std::string, std::deque<std::string>>& copies)
      : reloading(port, parse_panel(kPanel, "p.panel", "gauges"), model,
                  [copies = copies](const std::string& module) mutable {
                    return std::make_unique<ScriptedCopies>(module, std::move(copies.at(module)));
                  }) {
    reloading.panel().tick();
    model.set(kCourse, 123);
    model.send_event(0x10188, 7);
    events_before = model.events();
  }

  Panel::Gauge& gauge(const char* name) { return *reloading.panel().find(name); }

  void expect_model_kept() const {
    EXPECT_EQ(model.value(kCourse), 123);
    ASSERT_GE(model.events().size(), events_before.size()) << "the event log lost entries";
    for (size_t i = 0; i < events_before.size(); ++i) EXPECT_EQ(model.events()[i].id, events_before[i].id);
  }
};

TEST(ReloadingPanel, ARebuiltModuleReinstallsItsGaugesAndLeavesTheOthers) {
  const char* const modules[] = {"gauges/twins.gau", "gauges/tested.gau"};
  for (const char* rebuilt : modules) {
    SCOPED_TRACE(rebuilt);
    std::map<std::string, std::deque<std::string>> copies = {{"gauges/twins.gau", {"two_gauges.gau"}},
                                                             {"gauges/tested.gau", {"host_test_gauge.gau"}}};
    copies[rebuilt].push_back(copies[rebuilt].front());
    Shown shown(copies);
    std::map<std::string, GaugeInstallation*> before;
    for (Panel::Gauge& g : shown.reloading.panel().gauges()) before[g.name()] = g.installation.get();
    std::vector<ReloadNote> notes = shown.reloading.watch();
    ASSERT_EQ(notes.size(), 1u) << "only one module file changed";
    EXPECT_EQ(notes[0].text, std::string("reloaded ") + rebuilt);
    EXPECT_TRUE(notes[0].replaced);
    for (Panel::Gauge& g : shown.reloading.panel().gauges()) {
      ASSERT_NE(g.installation, nullptr) << g.name();
      if (g.placement->module == rebuilt) {
        EXPECT_NE(g.installation.get(), before[g.name()]) << g.name() << " was not installed again";
        EXPECT_TRUE(g.installation->installed()) << g.name();
        EXPECT_NE(g.module->file().path().find("/2/"), std::string::npos) << g.name() << ": not the new copy";
      } else {
        EXPECT_EQ(g.installation.get(), before[g.name()]) << g.name() << " of the other module was installed again";
        EXPECT_TRUE(g.installation->drawn()) << g.name() << " of the other module lost its frame";
      }
    }
    EXPECT_EQ(shown.gauge("knob").module, shown.gauge("readout").module) << "one module for the file's two lines";
    EXPECT_EQ(shown.gauge("readout").installation->host().gauge().name, "TWIN_READOUT");
    EXPECT_EQ(shown.reloading.panel().modules().size(), 2u);
    EXPECT_TRUE(shown.reloading.watch().empty()) << "nothing changed";
    shown.reloading.panel().tick();
    EXPECT_TRUE(shown.reloading.panel().drawn());
    shown.expect_model_kept();
  }
}

TEST(ReloadingPanel, AReloadTakesEveryModuleFileInTheOrderThePanelNamesThem) {
  Shown shown({{"gauges/twins.gau", {"two_gauges.gau", "two_gauges.gau"}},
               {"gauges/tested.gau", {"host_test_gauge.gau", "!"}}});
  std::vector<ReloadNote> notes = shown.reloading.reload();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].text, "reloaded gauges/twins.gau");
  EXPECT_EQ(notes[1].text, "reload refused: gauges/tested.gau: no such file; the module shown stays");
  EXPECT_FALSE(notes[1].replaced);
  EXPECT_TRUE(shown.gauge("test").installation->drawn()) << "the module shown stays as it was";
}

TEST(ReloadingPanel, ACopyThatFailsLeavesTheLastGoodOneAndTheOtherGauges) {
  struct Case {
    const char* stage;
    const char* module;  // the module file rebuilt
    const char* copy;    // its rebuilt copy
    const char* says;    // in the note, told about the original
  } cases[] = {
      {"load", "twins.gau", "not_linked.gau", "reload refused: gauges/twins.gau: no such file"},
      {"validate", "twins.gau", "broken_records.gau", "has state_count 0"},
      {"find the gauge", "twins.gau", "host_test_gauge.gau",
       "reload refused: p.panel:3: gauge=2, but twins.gau lists 1 gauge(s)"},
      {"install", "tested.gau", "no_install.gau",
       "reload refused: p.panel:4: gauge test: GaugeHeader \"HOST_TEST\" gauge_install did not call"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const std::string rebuilt = std::string("gauges/") + c.module;
    std::map<std::string, std::deque<std::string>> copies = {{"gauges/twins.gau", {"two_gauges.gau"}},
                                                             {"gauges/tested.gau", {"host_test_gauge.gau"}}};
    copies[rebuilt].push_back(c.copy);
    Shown shown(copies);
    std::map<std::string, GaugeInstallation*> before;
    for (Panel::Gauge& g : shown.reloading.panel().gauges()) before[g.name()] = g.installation.get();
    std::vector<ReloadNote> notes = shown.reloading.watch();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].text.find(c.says), std::string::npos) << notes[0].text;
    EXPECT_NE(notes[0].text.find("; the last good module stays"), std::string::npos) << notes[0].text;
    EXPECT_EQ(notes[0].text.find("copies/"), std::string::npos) << "names a copy: " << notes[0].text;
    for (Panel::Gauge& g : shown.reloading.panel().gauges()) {
      ASSERT_NE(g.installation, nullptr) << g.name();
      EXPECT_TRUE(g.installation->installed()) << g.name();
      if (g.placement->module == rebuilt)
        EXPECT_NE(g.module->file().path().find("/1/"), std::string::npos) << g.name() << ": not the first copy";
      else
        EXPECT_EQ(g.installation.get(), before[g.name()]) << g.name() << " of the other module was installed again";
    }
    shown.reloading.panel().tick();
    shown.expect_model_kept();
  }
}

TEST(ReloadingPanel, AModuleWhoseLastGoodCopyFailsTooLeavesItsGaugesEmptyAndTheOthersShown) {
  RefusingPort port;
  SimulatorModel model;
  std::map<std::string, std::deque<std::string>> copies = {
      {"gauges/twins.gau", {"two_gauges.gau", "two_gauges.gau"}}, {"gauges/tested.gau", {"host_test_gauge.gau"}}};
  ReloadingPanel reloading(port, parse_panel(kPanel, "p.panel", "gauges"), model,
                           [&](const std::string& module) {
                             return std::make_unique<ScriptedCopies>(module, std::move(copies.at(module)));
                           });
  Panel& panel = reloading.panel();
  GaugeInstallation* test = panel.find("test")->installation.get();
  port.refuse = true;
  std::vector<ReloadNote> notes = reloading.watch();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(notes[0].replaced);
  EXPECT_NE(notes[0].text.find("; the last good module no longer loads either: gauges/twins.gau: refused by the test"),
            std::string::npos)
      << notes[0].text;
  for (const char* twin : {"knob", "readout"}) {
    EXPECT_EQ(panel.find(twin)->installation, nullptr) << twin;
    EXPECT_EQ(panel.find(twin)->module, nullptr) << twin;
  }
  EXPECT_EQ(panel.modules().size(), 1u) << "the test gauge's module alone";
  EXPECT_EQ(panel.find("test")->installation.get(), test);
  panel.tick();
  const Canvas& picture = panel.compose();
  EXPECT_EQ(picture.at(2, 2), 0x0000C8u) << "the background where the knob was";
  EXPECT_EQ(picture.at(142, 12), 0x646464u) << "the test gauge's face";
}

TEST(ReloadingPanel, AFirstCopyThatFailsIsRefusedAtItsLineAboutTheOriginal) {
  InProgramPort port;
  SimulatorModel model;
  struct Case {
    const char* twins, *tested;  // each module's first copy
    const char* message;
  } cases[] = {
      {"two_gauges.gau", "not_linked.gau", "p.panel:4: tested.gau: no such file"},
      {"two_gauges.gau", "!", "p.panel:4: tested.gau: no such file"},
      {"host_test_gauge.gau", "host_test_gauge.gau", "p.panel:3: gauge=2, but twins.gau lists 1 gauge(s)"},
  };
  for (const Case& c : cases) {
    std::string got;
    try {
      ReloadingPanel reloading(port, parse_panel(kPanel, "p.panel", "gauges"), model, [&](const std::string& module) {
        return std::make_unique<ScriptedCopies>(module,
                                                std::deque<std::string>{module == "gauges/twins.gau" ? c.twins : c.tested});
      });
    } catch (const HostError& e) {
      got = e.what();
    }
    EXPECT_EQ(got, c.message);
  }
}

}  // namespace

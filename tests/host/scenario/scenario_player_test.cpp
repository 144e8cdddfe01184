// The scenario player on the stand-in modules of in_program_port.h: the
// test gauge's own scenario, expect-text, --module, and every run-time
// fault stopping at its line.
#include "scenario/scenario_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "in_program_port.h"
#include "test_folder.h"

namespace {

// A folder of its own per test, with the files a bad scenario names.
struct ScenarioFolder : TestFolder {
  ScenarioFolder() : TestFolder("scenario_player_") {
    std::filesystem::create_directories(dir + "/folder.gau");
    write("text.gau", "This is a text file, not a module.\n");
    write("empty.gau", "");
  }
};

// An address in a message, which differs from run to run, as "ADDRESS".
std::string without_addresses(const std::string& message) {
  return std::regex_replace(message, std::regex("0x[0-9A-F]+"), "ADDRESS");
}

// "{d}" stands for the folder, "{s}" for the scenario file.
std::string filled(std::string text, const ScenarioFolder& f, const std::string& scenario) {
  for (auto [mark, value] : {std::pair<std::string, std::string>{"{s}", scenario}, {"{d}", f.dir}})
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

TEST(ScenarioPlayer, PlaysTheTestGaugesScenario) {
  InProgramPort port;
  EXPECT_EQ(play_scenario(port, host_scenarios_dir() + "/host_test_gauge.scn"), 0);
}

TEST(ScenarioPlayer, RunTimeFaultsStopAtTheirLine) {
  const struct {
    const char* fault;
    const char* scenario;
    const char* message;
  } cases[] = {
      {"missing module", "load missing.gau\n", "{s}:1: missing.gau: no such file"},
      {"directory", "# a folder\nload folder.gau\n", "{s}:2: folder.gau: is a directory, not a module"},
      {"text file", "load text.gau\n",
       "{s}:1: text.gau: does not start with \"MZ\"; it is not a 32-bit Windows library"},
      {"empty module", "load empty.gau\n", "{s}:1: empty.gau: is empty; it is not a 32-bit Windows library"},
      {"module failing validation", "load broken_records.gau\n",
       "{s}:1: IconElement at ADDRESS has state_count 0; gaugehost takes 1 to 16"},
      {"render into a missing folder", "load host_test_gauge.gau\ntick\nrender no_folder/frame.png\n",
       "{s}:3: cannot write no_folder/frame.png: its folder does not exist"},
      {"click right of the face", "load host_test_gauge.gau\nclick 64 10\n",
       "{s}:2: point (64, 10) lies outside the 64 x 64 face"},
      {"expect-cursor below the face", "load host_test_gauge.gau\nexpect-cursor 10 64 -1\n",
       "{s}:2: point (10, 64) lies outside the 64 x 64 face"},
      {"expect-help far outside", "load host_test_gauge.gau\nexpect-help 2147483647 2147483647 0\n",
       "{s}:2: point (2147483647, 2147483647) lies outside the 64 x 64 face"},
      {"expect-text on no string", "load host_test_gauge.gau\ntick\nexpect-text 5 5 \"0\"\n",
       "{s}:3: no string element's box holds the point (5, 5)"},
      {"expect-text before a frame", "load host_test_gauge.gau\nexpect-text 0 50 \"0\"\n",
       "{s}:2: installation 1 has drawn no frame; tick first"},
      {"expect-needle on a slider's variable", "load host_test_gauge.gau\ntick\nexpect-needle 0x28 0\n",
       "{s}:3: no needle shows variable ADDRESS; inspect lists each needle's variable"},
      {"expect-needle before a frame", "load host_test_gauge.gau\nexpect-needle-angle 0x89 90\n",
       "{s}:2: installation 1 has drawn no frame; tick first"},
  };
  InProgramPort port;
  ScenarioFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    std::string scenario = folder.write("bad.scn", c.scenario);
    try {
      play_scenario(port, scenario);
      ADD_FAILURE() << "expected the run to stop, it ran to the end";
    } catch (const HostError& e) {
      EXPECT_EQ(without_addresses(e.what()), filled(c.message, folder, scenario));
    }
  }
}

// A fault the text shows (a bare load with no --module) stops the run
// before its first line runs: the picture of line 3 is never written.
TEST(ScenarioPlayer, FaultsKnownFromTheTextStopBeforeTheFirstLine) {
  InProgramPort port;
  ScenarioFolder folder;
  std::string scenario =
      folder.write("bare.scn", "load host_test_gauge.gau\ntick\nrender early.png\nunload\nload\n");
  try {
    play_scenario(port, scenario);
    ADD_FAILURE() << "expected the run to stop at the bare load";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), scenario + ":5: load names no module, and run was given no --module FILE");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.dir + "/early.png")) << "line 3 ran before the refusal";
  // The same when the module handed on is a panel file, as soak hands on its
  // panel to the scenario it plays.
  try {
    play_scenario(port, scenario, folder.dir + "/p.panel");
    ADD_FAILURE() << "expected the run to stop at the bare load of a panel";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), scenario + ":5: load names no module, and " + folder.dir +
                                         "/p.panel is a panel file: load it with a panel line");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.dir + "/early.png")) << "line 3 ran before the refusal";
}

TEST(ScenarioPlayer, ExpectTextComparesTheStringShownAfterTheLastTick) {
  InProgramPort port;
  ScenarioFolder folder;
  // The readout's box: (0, 50), 64 x 14; it shows the whole part of 0x2D.
  std::string scenario = folder.write("text.scn",
                                      "load host_test_gauge.gau\n"
                                      "set 0x2D 123.7\n"
                                      "tick\n"
                                      "expect-text 0 50 \"123\"\n"
                                      "expect-text 63 63 \"12\"\n"
                                      "set 0x2D 7\n"
                                      "expect-text 5 60 \"123\"\n"
                                      "tick\n"
                                      "expect-text 5 60 \"7 # no comment\"\n");
  testing::internal::CaptureStderr();
  int failures = play_scenario(port, scenario);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(printed, scenario + ":5: expected text \"12\" at (63, 63), got \"123\"\n" + scenario +
                         ":9: expected text \"7 # no comment\" at (5, 60), got \"7\"\n");
}

// The test gauge's table needle pivots at (48, 16) and points right at 0,
// up at 10 and left at 20 (0x89); its plain needle is turned by the degrees
// of 0x2D from its bitmap, which points right.
TEST(ScenarioPlayer, ExpectNeedleReadsTheNeedleByItsScaleOrItsDial) {
  const struct {
    const char* check;
    bool passes;
  } cases[] = {
      {"expect-needle 0x89 10", true},
      {"expect-needle-angle 0x89 0", true},
      {"expect-needle-angle 0x89 360", true},
      {"expect-needle 0x89 9.9", false},
      {"expect-needle 0x89 9.9 0.1", true},
      {"expect-needle 0x89 10.2 0.1", false},
      {"expect-needle-angle 0x89 359", false},
      {"expect-needle-angle 0x89 359 1", true},
      {"expect-needle-angle 0x89 2 1", false},
  };
  InProgramPort port;
  ScenarioFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check);
    std::string scenario = folder.write("needle.scn", std::string("load host_test_gauge.gau\nset 0x89 10\ntick\n") +
                                                          c.check + "\n");
    testing::internal::CaptureStderr();
    int failures = play_scenario(port, scenario);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failures, c.passes ? 0 : 1) << printed;
  }
  // Halfway between two entries, beyond the table's end, and a needle
  // without a table; a failure says where the needle points.
  std::string scenario = folder.write("needles.scn",
                                      "load host_test_gauge.gau\n"
                                      "set 0x89 5\n"
                                      "set 0x2D 90\n"
                                      "tick\n"
                                      "expect-needle-angle 0x89 45\n"
                                      "expect-needle 0x89 4 1\n"
                                      "expect-needle 0x2D 90\n"
                                      "expect-needle-angle 0x2D 180\n"
                                      "set 0x89 35\n"
                                      "tick\n"
                                      "expect-needle 0x89 20\n"
                                      "expect-needle 0x89 30\n"
                                      "expect-needle 0x89 15 2\n");
  testing::internal::CaptureStderr();
  int failures = play_scenario(port, scenario);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(printed, scenario + ":13: expected the needle of 0x89 at 15 on its scale within 2, got it shows 35, at "
                                "270.00 degrees\n");
}

// The lines that schedule values, send events and drop them, each played
// on the test gauge: what it passes, and what a failure prints ("{s}" the
// scenario).
TEST(ScenarioPlayer, SchedulesValuesSendsAndDropsEvents) {
  const struct {
    const char* what;
    const char* lines;  // after "load host_test_gauge.gau"
    const char* printed;
  } cases[] = {
      {"a sweep sets a value before each frame, then the value stays",
       "sweep 0x89 0 20 3\ntick\nexpect-var 0x89 0\ntick\nexpect-var 0x89 10\ntick 2\nexpect-var 0x89 20\n", ""},
      {"a sweep of one frame sets TO", "sweep 0x89 5 7 1\ntick\nexpect-var 0x89 7\n", ""},
      {"a sweep's value is the model's until the frame", "set 0x89 3\nsweep 0x89 0 20 3\nexpect-var 0x89 3\n", ""},
      {"a set between frames lasts until the sweep's next value",
       "sweep 0x89 0 20 3\ntick\nset 0x89 15\nexpect-var 0x89 15\ntick\nexpect-var 0x89 10\n", ""},
      {"a line on a variable still scheduled follows on after it",
       "sweep 0x89 0 20 3\nset-frames 0x89 5 6\ntick 4\nexpect-var 0x89 5\ntick\nexpect-var 0x89 6\n", ""},
      {"two variables scheduled at once", "set-frames 0x89 1 2\nset-frames 0x2D 30 40\ntick 2\nexpect-var 0x89 2\n"
       "expect-var 0x2D 40\n", ""},
      {"a needle drawn at each frame's value", "sweep 0x89 0 20 3\ntick 2\nexpect-needle 0x89 10\n", ""},
      {"an event sent acts and counts as consumed", "set 0x2D 10\nsend-event 0x1007F 1\nexpect-var 0x2D 11\n"
       "expect-no-event\n", ""},
      {"an event sent among the gauge's keeps their order", "click 20 20\nsend-event 0x10188 0\nclick 45 45\n"
       "expect-event 0x1007F 1\nexpect-event 0x10187 0\nexpect-no-event\n", ""},
      {"drop-events drops what was logged, not what comes after", "click 20 20\nclick 5 5\ndrop-events\n"
       "expect-no-event\nclick 45 45\nexpect-event 0x10187 0\n", ""},
      {"a failed expect-event says where the one expected lies", "click 20 20\nclick 20 20\nclick 5 5\n"
       "expect-event 0x10188 0\nexpect-event 0x10188 0\n",
       "{s}:5: expected event 0x10188 with value 0, got event 0x1007F with value 1, and the one expected 2 further on "
       "(drop-events drops the events before)\n"
       "{s}:6: expected event 0x10188 with value 0, got event 0x1007F with value 1, and the one expected 1 further on "
       "(drop-events drops the events before)\n"},
      {"an event expected that was never sent", "click 20 20\nexpect-event 0x10188 0\nexpect-event 0x10188 0\n",
       "{s}:3: expected event 0x10188 with value 0, got event 0x1007F with value 1\n"
       "{s}:4: expected event 0x10188 with value 0, got no further event\n"},
  };
  InProgramPort port;
  ScenarioFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string scenario = folder.write("lines.scn", std::string("load host_test_gauge.gau\n") + c.lines);
    testing::internal::CaptureStderr();
    int failures = play_scenario(port, scenario);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, filled(c.printed, folder, scenario));
    EXPECT_EQ(failures, int(std::count(printed.begin(), printed.end(), '\n')));
  }
}

// A set of a variable no catalogue declares at its line stops the run
// before the first line runs (the picture of line 3 is never written); a
// catalogue line above it, or one the run starts with, declares it.
TEST(ScenarioPlayer, ASetOfAVariableNoCatalogueDeclaresStopsBeforeTheFirstLine) {
  const struct {
    const char* what;
    const char* lines;  // after "load host_test_gauge.gau\ntick\nrender early.png\n"
    bool given;         // run given the catalogue file
    const char* message;
  } cases[] = {
      {"set", "set 0x3A2 5\n", false, "{s}:4: no catalogue declares variable 0x3A2"},
      {"sweep", "sweep 0x3A2 0 5 2\n", false, "{s}:4: no catalogue declares variable 0x3A2"},
      {"set-frames", "set-frames 0x3A2 1 2\n", false, "{s}:4: no catalogue declares variable 0x3A2"},
      {"declared below the set", "set 0x3A2 5\ncatalogue altimeter.catalogue\n", false,
       "{s}:4: no catalogue declares variable 0x3A2"},
      {"declared above the set", "catalogue altimeter.catalogue\nset 0x3A2 5\n", false, nullptr},
      {"declared by the run's catalogue", "set 0x3A2 5\n", true, nullptr},
      {"declared by a panel's catalogue", "panel altimeter.panel\nset 0x3A2 5\n", false, nullptr},
  };
  InProgramPort port;
  ScenarioFolder folder;
  std::string catalogue = folder.write("altimeter.catalogue", "variable 0x3A2 altitude f64 range=0..50000\n");
  folder.write("altimeter.panel", "panel 64 64\ncatalogue altimeter.catalogue\ngauge test host_test_gauge.gau\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder.dir + "/early.png");
    std::string scenario =
        folder.write("set.scn", std::string("load host_test_gauge.gau\ntick\nrender early.png\n") + c.lines);
    std::vector<std::string> catalogues;
    if (c.given) catalogues.push_back(catalogue);
    if (!c.message) {
      EXPECT_EQ(play_scenario(port, scenario, "", catalogues), 0);
      continue;
    }
    try {
      play_scenario(port, scenario, "", catalogues);
      ADD_FAILURE() << "expected the run to stop, it ran to the end";
    } catch (const HostError& e) {
      std::string expected = filled(c.message, folder, scenario) +
                             "; if the gauge reads it, declare it in the gauge's catalogue (a catalogue line, or "
                             "run's --catalogue FILE)";
      EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.dir + "/early.png")) << "line 3 ran before the refusal";
  }
}

// The altimeter's three needles on 0x3A0 (three_needles.cpp): its own
// scenario, each needle named, and what a line names wrongly.
TEST(ScenarioPlayer, NamesOneNeedleOfSeveralByItsBitmapOrPlace) {
  InProgramPort port;
  EXPECT_EQ(play_scenario(port, host_scenarios_dir() + "/three_needles.scn"), 0);
  const struct {
    const char* line;
    const char* message;  // where the run stops; null where a check fails
    const char* printed;  // a failure, after "{s}:5: "
  } cases[] = {
      {"expect-needle 0x3A0 250", "3 needles show variable 0x3A0 (bitmaps 0x200, 0x201, 0x202); name one with "
       "bitmap=BITMAP, or needle=K for the Kth inspect lists", nullptr},
      {"expect-needle 0x3A0 250 bitmap=0x205", "no needle of bitmap 0x205 shows variable 0x3A0; the bitmaps of its "
       "needles are 0x200, 0x201, 0x202", nullptr},
      {"expect-needle 0x3A0 250 needle=4", "needle=4 names none of the 3 needles showing variable 0x3A0 (bitmaps "
       "0x200, 0x201, 0x202)", nullptr},
      {"expect-needle 0x3A0 250 bitmap=0x201 needle=2", "needle=2 names none of the 1 needles of bitmap 0x201 showing "
       "variable 0x3A0 (bitmaps 0x200, 0x201, 0x202)", nullptr},
      {"expect-needle 0x3A0 1250 bitmap=0x201 needle=1", nullptr, nullptr},
      {"expect-needle 0x3A0 1250 needle=1", nullptr,
       "expected the needle of 0x3A0 with bitmap 0x200 at 1250 on its scale, got it shows 250, at 90.00 degrees\n"},
      {"expect-needle-angle 0x3A0 90 bitmap=0x202", nullptr,
       "expected the needle of 0x3A0 with bitmap 0x202 at 90.00 degrees, got it shows 1250, at 4.50 degrees\n"},
  };
  ScenarioFolder folder;
  std::filesystem::copy_file(host_scenarios_dir() + "/altimeter.catalogue", folder.dir + "/altimeter.catalogue");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string scenario = folder.write(
        "needles.scn", std::string("catalogue altimeter.catalogue\nload three_needles.gau\nset 0x3A0 1250\ntick\n") +
                           c.line + "\n");
    testing::internal::CaptureStderr();
    try {
      int failures = play_scenario(port, scenario);
      std::string printed = testing::internal::GetCapturedStderr();
      EXPECT_EQ(c.message, nullptr) << "the run went on to the end";
      EXPECT_EQ(printed, c.printed ? scenario + ":5: " + c.printed : "");
      EXPECT_EQ(failures, c.printed ? 1 : 0);
    } catch (const HostError& e) {
      testing::internal::GetCapturedStderr();
      EXPECT_EQ(std::string(e.what()), scenario + ":5: " + (c.message ? c.message : "(no stop)"));
    }
  }
}

TEST(ScenarioPlayer, PlaysAPanelOfEachGaugeOfAModuleOfTwo) {
  InProgramPort port;
  EXPECT_EQ(play_scenario(port, host_scenarios_dir() + "/two_gauges_panel.scn"), 0);
}

// Each fault of a point or a gauge on a panel stops the run at its line;
// those the text shows (a gauge name no panel has, a panel file that
// cannot be read, an installation command on a panel) before the first
// line runs, so that the picture of line 3 is never written.
TEST(ScenarioPlayer, PanelFaultsStopAtTheirLine) {
  const struct {
    const char* fault;
    const char* line;
    const char* message;  // after "{s}:4: "
    bool before_the_first_line;
  } cases[] = {
      {"click off the panel", "click 220 5", "point (220, 5) lies outside the 220 x 90 panel", false},
      {"click on no gauge", "click 66 5", "point (66, 5) lies on no gauge of the panel", false},
      {"expect-text on no gauge", "expect-text 139 80 \"0\"", "point (139, 80) lies on no gauge of the panel", false},
      {"expect-help below the panel", "expect-help 5 90 0", "point (5, 90) lies outside the 220 x 90 panel", false},
      {"expect-pixel off the panel", "expect-pixel 0 90 0 0 0", "pixel (0, 90) lies outside the 220 x 90 panel", false},
      {"a gauge's point off its face", "click knob 64 0", "point (64, 0) lies outside the 64 x 64 face of gauge knob",
       false},
      {"expect-pixel off a gauge's face", "expect-pixel test 0 64 0 0 0",
       "pixel (0, 64) lies outside the 64 x 64 face of gauge test", false},
      {"expect-text off a gauge's strings", "expect-text test 0 0 \"0\"",
       "no string element's box holds the point (0, 0) of gauge test", false},
      {"two needles show 0x2D", "expect-needle 0x2D 0",
       "2 needles show variable ADDRESS (bitmaps ADDRESS, ADDRESS); name one with bitmap=BITMAP, or needle=K for the Kth "
       "inspect lists",
       false},
      {"no needle of the gauge shows 0x89", "expect-needle readout 0x89 0",
       "no needle shows variable ADDRESS; inspect lists each needle's variable", false},
      {"a name no gauge has", "click nav 1 1",
       "the panel {d}/p.panel has no gauge named \"nav\"; its gauges are knob, readout, test", true},
      {"install on a panel", "install 2", "a panel holds one installation per gauge; install works on a loaded module's",
       true},
      {"use on a panel", "use 1", "a panel holds one installation per gauge; use works on a loaded module's", true},
      {"a gauge name after the panel is gone", "unload\nexpect-cursor knob 1 1 1",
       "\"knob\" names a gauge of a panel, but no panel is loaded here", true},
      {"a bad panel file", "panel bad.panel", "bad.panel:2: unknown entry \"gauges\"; a line is a panel, catalogue or gauge entry",
       true},
      {"a missing panel file", "panel none.panel", "none.panel: cannot open the panel file", true},
  };
  InProgramPort port;
  ScenarioFolder folder;
  folder.write("p.panel",
               "panel 220 90\ngauge knob two_gauges.gau\ngauge readout two_gauges.gau gauge=2 at=70,0\n"
               "gauge test host_test_gauge.gau at=140,10\n");
  folder.write("bad.panel", "panel 10 10\ngauges a a.gau\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    std::filesystem::remove(folder.dir + "/early.png");
    std::string scenario = folder.write("bad.scn", std::string("panel p.panel\ntick\nrender early.png\n") + c.line + "\n");
    try {
      play_scenario(port, scenario);
      ADD_FAILURE() << "expected the run to stop, it ran to the end";
    } catch (const HostError& e) {
      int line = std::string(c.line).find('\n') == std::string::npos ? 4 : 5;
      EXPECT_EQ(without_addresses(e.what()), filled("{s}:" + std::to_string(line) + ": " + c.message, folder, scenario));
    }
    EXPECT_EQ(std::filesystem::exists(folder.dir + "/early.png"), !c.before_the_first_line);
  }
}

TEST(ScenarioPlayer, ABareLoadTakesTheModuleOfTheOption) {
  InProgramPort port;
  ScenarioFolder folder;
  std::string scenario = folder.write("bare.scn", "load\ntick\nexpect-text 0 50 \"0\"\nunload\nload\nexpect-var 0x2D 0\n");
  EXPECT_EQ(play_scenario(port, scenario, "host_test_gauge.gau"), 0);
  try {
    play_scenario(port, scenario, folder.dir + "/missing.gau");
    ADD_FAILURE() << "expected the run to stop at the bare load";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), scenario + ":1: " + folder.dir + "/missing.gau: no such file");
  }
}

// A fault inside a call into the module cannot throw through the module's
// frames: it ends the program at once, naming the line too.
TEST(ScenarioPlayerDeathTest, AFaultInsideAServiceNamesItsLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  InProgramPort port;
  ScenarioFolder folder;
  std::string scenario = folder.write("no_bitmaps.scn", "# install_elements loads the face\nload no_bitmaps.gau\n");
  EXPECT_EXIT(play_scenario(port, scenario), testing::ExitedWithCode(1),
              "gaugehost: error: " + scenario + ":2: StaticElement at 0x[0-9A-F]+: bitmap resource 0x100 is missing from the module\n");
}

// The scenario player on the stand-in modules of in_program_port.h: the
// test gauge's own scenario, expect-text, --module, and every run-time
// fault stopping at its line.
#include "scenario/scenario_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "in_program_port.h"

namespace {

// A folder of its own per test, with the files a bad scenario names.
struct ScenarioFolder {
  std::string dir;
  ScenarioFolder() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    dir = testing::TempDir() + "scenario_player_" + t->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/folder.gau");
    write("text.gau", "This is a text file, not a module.\n");
    write("empty.gau", "");
  }
  ~ScenarioFolder() { std::filesystem::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) const {
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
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
       "{s}:3: cannot write no_folder/frame.png"},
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
      {"two needles show 0x2D", "expect-needle 0x2D 0", "2 needles show variable ADDRESS; expect-needle takes one needle's",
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

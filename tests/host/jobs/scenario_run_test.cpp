// `gaugehost run` on the stand-in modules of in_program_port.h: what it
// says, the frames it records, and the faults that stop it before the
// scenario's first line.
#include "jobs/scenario_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/host_error.h"
#include "in_program_port.h"
#include "jobs/frame_recorder.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

struct RunFolder : TestFolder {
  RunFolder() : TestFolder("scenario_run_") {}
};

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(const ScenarioRunRequest& request) {
  InProgramPort port;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = run_scenario(port, request);
  std::string err = testing::internal::GetCapturedStderr();
  return {code, testing::internal::GetCapturedStdout(), err};
}

}  // namespace

// Every frame of every tick, of whichever installation ticks, in order:
// the frame shown is the one just drawn (the plain needle turns with 0x2D).
TEST(ScenarioRun, RecordsEveryFrameOfEveryTick) {
  RunFolder folder;
  std::string scenario = folder.write("turn.scn",
                                      "load host_test_gauge.gau\n"
                                      "tick 3\n"
                                      "install 2\n"
                                      "use 2\n"
                                      "set 0x2D 90\n"
                                      "tick\n"
                                      "use 1\n"
                                      "tick 2\n");
  std::string frames = folder.dir + "/frames";
  Outcome o = run({.scenario = scenario, .record = frames, .scale = 2});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, frames + ": 6 frame(s) recorded\n" + scenario + ": passed\n");
  ASSERT_TRUE(fs::exists(frames + "/frame-0006.png"));
  EXPECT_FALSE(fs::exists(frames + "/frame-0007.png"));
  auto frame = [&](int n) { return bytes_of(frames + "/" + recorded_frame_name(n)); };
  EXPECT_EQ(frame(1), frame(3)) << "nothing moved in the first three frames";
  EXPECT_NE(frame(3), frame(4)) << "the needle turned for the fourth";
  EXPECT_EQ(frame(4), frame(6));
  // The last frame at scale 2: what render writes at scale 1, scaled up
  // (compared through its header's size: 64 x 64 face, 128 x 128 pixels).
  std::string last = frame(6);
  ASSERT_GT(last.size(), 24u);
  EXPECT_EQ(last.substr(16, 8), std::string("\0\0\0\x80\0\0\0\x80", 8));
}

TEST(ScenarioRun, SaysWhatFailedAndStillKeepsTheFrames) {
  RunFolder folder;
  std::string scenario = folder.write("fails.scn", "load host_test_gauge.gau\ntick 2\nexpect-var 0x2D 1\n");
  std::string frames = folder.dir + "/frames";
  Outcome o = run({.scenario = scenario, .record = frames});
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.out, frames + ": 2 frame(s) recorded\n");
  EXPECT_EQ(o.err, scenario + ":3: expected variable 0x2D = 1, got 0\n" + scenario + ": 1 expectation(s) failed\n");
  EXPECT_TRUE(fs::exists(frames + "/frame-0002.png"));

  o = run({.scenario = scenario});
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.out, "") << "no recording, no line about one";
}

// A refused request stops before the scenario's first line: the picture
// its render line would write is never written.
TEST(ScenarioRun, RefusesBeforeTheFirstLine) {
  RunFolder folder;
  std::string scenario = folder.write("early.scn", "load host_test_gauge.gau\ntick\nrender early.png\n");
  std::string mine = folder.dir + "/mine";
  fs::create_directories(mine);
  folder.write("mine/notes.txt", "the user's own");
  const struct {
    const char* fault;
    ScenarioRunRequest request;
    std::string message;
  } cases[] = {
      {"a scale without a folder", {.scenario = scenario, .scale = 2},
       "--scale sets the size of recorded frames; give --record DIR too"},
      {"a folder holding the user's file", {.scenario = scenario, .record = mine},
       "--record " + mine + ": holds notes.txt, which is no recorded frame; record into an empty or a new folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      run(c.request);
      ADD_FAILURE() << "expected a refusal";
    } catch (const HostError& e) {
      testing::internal::GetCapturedStderr();
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(fs::exists(folder.dir + "/early.png")) << "the scenario ran";
  }
  EXPECT_EQ(bytes_of(mine + "/notes.txt"), "the user's own");
}

// A run that stops, before its first frame or after some, takes away the
// frames it recorded and every folder it made for them; a folder that
// stood before stays, empty of frames.
TEST(ScenarioRun, ARunThatStopsLeavesNoRecordingNorAFolderItMade) {
  RunFolder folder;
  const struct {
    const char* fault;
    const char* scenario;
    const char* record;  // under the run's folder
    const char* left;    // what is left of the folder recorded into, or null for none
  } cases[] = {
      {"a missing module, a new folder", "load missing.gau\ntick\n", "made/frames", nullptr},
      {"frames, then a missing module", "load host_test_gauge.gau\ntick 2\nload missing.gau\n", "made/frames", nullptr},
      {"frames, then a point off the face", "load host_test_gauge.gau\ntick 2\nclick 64 0\n", "frames", nullptr},
      {"frames into a folder that stood", "load host_test_gauge.gau\ntick 2\nload missing.gau\n", "stood", "stood"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    fs::remove_all(folder.dir + "/made");
    fs::remove_all(folder.dir + "/frames");
    fs::create_directories(folder.dir + "/stood");
    std::string scenario = folder.write("stops.scn", c.scenario);
    try {
      run({.scenario = scenario, .record = folder.dir + "/" + c.record});
      ADD_FAILURE() << "expected the run to stop";
    } catch (const HostError&) {
      testing::internal::GetCapturedStderr();
      testing::internal::GetCapturedStdout();
    }
    std::string top = std::string(c.record).substr(0, std::string(c.record).find('/'));
    if (c.left) {
      EXPECT_TRUE(fs::is_directory(folder.dir + "/" + c.left));
      EXPECT_TRUE(fs::is_empty(folder.dir + "/" + c.left)) << "frames left behind";
    } else {
      EXPECT_FALSE(fs::exists(folder.dir + "/" + top)) << top << " left behind";
    }
  }
}

// A fault inside a call into the module ends the program at once; the
// recording and its folder go too.
TEST(ScenarioRunDeathTest, AFaultInsideTheModuleLeavesNoFolderItMade) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RunFolder folder;
  std::string scenario = folder.write("fault.scn", "load no_bitmaps.gau\n");
  std::string made = folder.dir + "/made";
  EXPECT_EXIT(
      {
        InProgramPort port;
        run_scenario(port, {.scenario = scenario, .record = made + "/frames"});
      },
      testing::ExitedWithCode(1), "bitmap resource 0x100 is missing from the module");
  EXPECT_FALSE(fs::exists(made)) << "the folder made for the frames is left behind";
}

// The frame recorder: its names, what it writes, and the folders it refuses
// without touching anything in them.
#include "jobs/frame_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/host_error.h"
#include "drawing/png_file.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

struct RecorderFolder : TestFolder {
  RecorderFolder() : TestFolder("frame_recorder_") {}
};

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every entry below `dir` with what each file holds, to show that nothing
// in a refused folder was touched.
std::set<std::string> contents(const std::string& dir) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    found.insert(fs::relative(entry.path(), dir).generic_string() + "=" +
                 (entry.is_regular_file() ? bytes_of(entry.path().string()) : "<folder>"));
  return found;
}

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A 3 x 2 frame of one colour.
Bitmap plain_frame(uint32_t rgb) { return {.width = 3, .height = 2, .pixels = std::vector<uint32_t>(6, rgb)}; }

// What write_png makes of the frame, the bytes a recorded frame must have.
std::string png_of(const Bitmap& frame, int scale, const RecorderFolder& folder) {
  std::string path = folder.path("expected.png.tmp");
  write_png(frame, path, scale);
  std::string bytes = bytes_of(path);
  fs::remove(path);
  return bytes;
}

}  // namespace

TEST(FrameRecorder, NamesItsFramesByNumberAndKnowsOnlyThose) {
  const struct {
    int number;
    const char* name;
  } named[] = {{1, "frame-0001.png"}, {42, "frame-0042.png"}, {9999, "frame-9999.png"}, {10000, "frame-10000.png"}};
  for (const auto& n : named) {
    EXPECT_EQ(recorded_frame_name(n.number), n.name);
    EXPECT_TRUE(is_recorded_frame_name(n.name)) << n.name;
  }
  for (const char* other : {"frame-001.png", "frame-00001.png", "frame-01000.png", "frame-0001.PNG", "Frame-0001.png",
                            "frame-00a1.png", "frame--001.png", "frame-.png", "frame-0001.png.bak", "xframe-0001.png",
                            "frame-0001.gif", "notes.txt", ""})
    EXPECT_FALSE(is_recorded_frame_name(other)) << other;
}

TEST(FrameRecorder, WritesEachFrameInOrderAtItsScaleIntoAFolderItMakes) {
  RecorderFolder folder;
  std::string dir = folder.path("made/on/the/way");
  const Bitmap frames[] = {plain_frame(0xFF0000), plain_frame(0x00FF00), plain_frame(0x0000FF)};
  FrameRecorder recorder(dir, 3);
  for (const Bitmap& frame : frames) recorder.record(frame);
  EXPECT_EQ(recorder.frames(), 3);
  EXPECT_EQ(names_in(dir), (std::set<std::string>{"frame-0001.png", "frame-0002.png", "frame-0003.png"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(bytes_of(dir + "/" + recorded_frame_name(i + 1)), png_of(frames[i], 3, folder)) << "frame " << i + 1;
}

// A second recording into the same folder leaves none of the first one's
// frames, not even those past its own last.
TEST(FrameRecorder, RemovesTheFramesOfAnEarlierRecording) {
  RecorderFolder folder;
  for (const char* name : {"frame-0001.png", "frame-0002.png", "frame-0003.png", "frame-10000.png"})
    folder.write(name, "an earlier frame");
  FrameRecorder recorder(folder.dir, 1);
  EXPECT_TRUE(names_in(folder.dir).empty()) << "the earlier frames are removed before the first new one";
  recorder.record(plain_frame(0x123456));
  EXPECT_EQ(names_in(folder.dir), (std::set<std::string>{"frame-0001.png"}));
  EXPECT_EQ(bytes_of(folder.path("frame-0001.png")), png_of(plain_frame(0x123456), 1, folder));
}

TEST(FrameRecorder, RefusesAFolderThatHoldsAnythingElseAndTouchesNothing) {
  const struct {
    const char* fault;
    const char* file;    // a file to write, or null
    const char* folder;  // a folder to make, or null
    const char* message;
  } cases[] = {
      {"a file of the user's", "notes.txt", nullptr,
       "holds notes.txt, which is no recorded frame; record into an empty or a new folder"},
      {"a frame with too few digits", "frame-1.png", nullptr,
       "holds frame-1.png, which is no recorded frame; record into an empty or a new folder"},
      {"a folder", nullptr, "shots", "holds shots, which is no recorded frame; record into an empty or a new folder"},
      {"a folder named as a frame", nullptr, "frame-0004.png",
       "holds frame-0004.png, which is no recorded frame; record into an empty or a new folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    RecorderFolder folder;
    folder.write("frame-0001.png", "an earlier frame");
    folder.write("frame-0002.png", "an earlier frame");
    if (c.file) folder.write(c.file, "the user's own");
    if (c.folder) {
      fs::create_directories(folder.path(c.folder));
      folder.write(std::string(c.folder) + "/inside.txt", "the user's own");
    }
    std::set<std::string> before = contents(folder.dir);
    try {
      FrameRecorder recorder(folder.dir, 1);
      ADD_FAILURE() << "expected the folder to be refused";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), "--record " + folder.dir + ": " + c.message);
    }
    EXPECT_EQ(contents(folder.dir), before);
  }
}

TEST(FrameRecorder, RefusesAFileAFolderItCannotMakeAndABadScale) {
  RecorderFolder folder;
  folder.write("face.png", "the user's own");
  const struct {
    const char* fault;
    std::string dir;
    int scale;
    std::string message;  // the message, or its start for the system's own words
  } cases[] = {
      {"a file", folder.path("face.png"), 1, "--record " + folder.path("face.png") + ": is a file, not a folder"},
      {"under a file", folder.path("face.png/frames"), 1,
       "--record " + folder.path("face.png/frames") + ": cannot make the folder: "},
      {"scale 0", folder.path("frames"), 0, "scale 0 is outside 1 to 16"},
      {"scale 17", folder.path("frames"), 17, "scale 17 is outside 1 to 16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      FrameRecorder recorder(c.dir, c.scale);
      ADD_FAILURE() << "expected a refusal";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
  }
  EXPECT_EQ(bytes_of(folder.path("face.png")), "the user's own");
  EXPECT_FALSE(fs::exists(folder.path("frames"))) << "a refused scale made the folder";
}

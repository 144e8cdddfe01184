// The viewer without its window, on the test gauge of in_program_port.h:
// what a frame, the pause, the pointer, a click, a reload and a saved
// frame do to what the window is told to show.
#include "view/viewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <set>

#include "in_program_port.h"
#include "model/built_in_catalogue.h"
#include "scripted_copies.h"

namespace {

constexpr int kScale = 2;

class ViewerTest : public ::testing::Test {
 protected:
  explicit ViewerTest(std::deque<std::string> copies = {"host_test_gauge.gau", "broken_records.gau",
                                                        "host_test_gauge.gau"})
      : viewer(port_, "gauges/viewer_test.gau",
               [&](const std::string& module) { return std::make_unique<ScriptedCopies>(module, std::move(copies)); },
               built_in_catalogue(), kScale) {}

  std::string status() const { return viewer.status(nullptr); }

  InProgramPort port_;
  Viewer viewer;
};

TEST_F(ViewerTest, TheFaceShowsOnceDrawnAtTheSizeLaidOutAndStopsWhilePaused) {
  EXPECT_EQ(viewer.face(), nullptr) << "nothing drawn yet";
  EXPECT_TRUE(viewer.frame());
  EXPECT_EQ(viewer.face(), nullptr) << "drawn, but not laid out";
  EXPECT_FALSE(viewer.lay_out().empty()) << "the test gauge's records name variables";
  EXPECT_EQ(viewer.title(), "HOST_TEST");
  const Canvas* canvas = viewer.face();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(viewer.face_width(), canvas->width);
  EXPECT_EQ(viewer.face_height(), canvas->height);
  EXPECT_GT(canvas->width, 1) << "the size of the test gauge's face, not of none";

  viewer.toggle_pause();
  EXPECT_FALSE(viewer.frame()) << "paused";
  EXPECT_NE(status().find("PAUSED"), std::string::npos) << status();
  viewer.toggle_pause();
  EXPECT_TRUE(viewer.frame());

  viewer.close();
  EXPECT_FALSE(viewer.loaded());
  EXPECT_FALSE(viewer.frame()) << "closed";
  EXPECT_EQ(viewer.face(), nullptr) << "closed";
}

TEST_F(ViewerTest, ThePointerAndClicksFindTheFacePointAtTheScale) {
  viewer.frame();
  viewer.lay_out();
  struct Case {
    int x, y;                       // pixels of the face control
    std::optional<int32_t> cursor;  // the mouse list's, none off the face
    const char* status;
  } points[] = {
      {10, 10, 5, "face (5, 5)   cursor 5 (hand)"},             // the event area inside two regions
      {21, 21, 1, "face (10, 10)   cursor 1 (up arrow)"},        // the inner region
      {40, 40, 2, "face (20, 20)   cursor 2 (up-down arrow)"},   // the outer region
      {-1, 10, std::nullopt, "pointer outside the face"},
      {10, 2 * viewer.face_height(), std::nullopt, "pointer outside the face"},
  };
  for (const Case& p : points) {
    EXPECT_EQ(viewer.point_at(p.x, p.y), p.cursor) << "(" << p.x << ", " << p.y << ")";
    EXPECT_EQ(status().rfind(p.status, 0), 0u) << "(" << p.x << ", " << p.y << "): " << status();
  }
  viewer.point_at(10, 10);
  viewer.pointer_left();
  EXPECT_EQ(status(), kPointerOutsideFace);

  viewer.click(10, 10);
  viewer.click(-1, 10);  // just left of the face: no click
  EXPECT_EQ(viewer.new_event_lines(), std::vector<std::string>{"1:  event 0x10188  value 0"});
  EXPECT_EQ(viewer.new_event_lines(), std::vector<std::string>{}) << "logged already";
}

TEST_F(ViewerTest, AReloadNotesWhatItDidAndShowsNoFaceUntilTheNextFrame) {
  viewer.frame();
  viewer.lay_out();
  std::vector<ReloadNote> refused = viewer.watch();  // broken_records.gau
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(refused[0].replaced) << "by the last good module";
  EXPECT_NE(status().find(refused[0].text), std::string::npos) << status();
  EXPECT_EQ(viewer.face(), nullptr);
  viewer.frame();
  EXPECT_NE(viewer.face(), nullptr);

  std::vector<ReloadNote> reloaded = viewer.reload();
  ASSERT_EQ(reloaded.size(), 1u);
  EXPECT_EQ(reloaded[0].text, "reloaded gauges/viewer_test.gau");
  EXPECT_NE(status().find(reloaded[0].text), std::string::npos) << status();
  EXPECT_TRUE(viewer.watch().empty()) << "no more changes";
}

TEST_F(ViewerTest, SavedFramesTakeTheNextFreeNameOrSayWhyNot) {
  std::set<std::string> taken = {"viewer_test-1.png"};
  auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
  viewer.save_frame(exists);
  EXPECT_NE(status().find("no frame to save"), std::string::npos) << status();

  viewer.frame();
  viewer.save_frame(exists);
  EXPECT_NE(status().find("saved viewer_test-2.png"), std::string::npos) << status();
  std::FILE* saved = std::fopen("viewer_test-2.png", "rb");
  EXPECT_NE(saved, nullptr) << "viewer_test-2.png was not written";
  if (saved) std::fclose(saved);
  std::remove("viewer_test-2.png");
}

}  // namespace

// A viewer of a panel file: the module of two gauges (knob and readout)
// beside the test gauge, as the panel tests place them; each module file's
// copies are two of the same module, so that a watch reloads each once.
class PanelViewerTest : public ::testing::Test {
 protected:
  PanelViewerTest()
      : path_(write_panel()),
        viewer(port_, path_,
               [](const std::string& module) {
                 std::string name = module.substr(module.find_last_of('/') + 1);
                 return std::make_unique<ScriptedCopies>(module, std::deque<std::string>{name, name});
               },
               built_in_catalogue(), kScale) {
    viewer.frame();
    offered = viewer.lay_out();
  }
  ~PanelViewerTest() override { std::remove(path_.c_str()); }

  static std::string write_panel() {
    std::string path = testing::TempDir() + "viewer_test.panel";
    std::ofstream(path, std::ios::binary) << "panel 210 80 background=0,0,200\n"
                                             "gauge knob two_gauges.gau\n"
                                             "gauge readout two_gauges.gau gauge=2 at=70,0\n"
                                             "gauge test host_test_gauge.gau at=140,10\n";
    return path;
  }
  std::string status() const { return viewer.status(nullptr); }
  // How many pixels of the picture's box (panel pixels) differ between two
  // frames.
  static int differing(const std::vector<uint32_t>& a, const Canvas& b, int x, int y, int w, int h) {
    int count = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) count += a[size_t(j) * b.width + i] != b.at(i, j);
    return count;
  }

  InProgramPort port_;
  std::string path_;
  Viewer viewer;
  std::vector<UsedVariable> offered;
};

TEST_F(PanelViewerTest, ShowsThePanelsPictureAndOffersEachVariableOfItsGaugesOnce) {
  EXPECT_EQ(viewer.title(), path_);
  EXPECT_EQ(viewer.face_width(), 210);
  EXPECT_EQ(viewer.face_height(), 80);
  const Canvas* picture = viewer.face();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->at(66, 5), 0x0000C8u) << "the background between two gauges";
  EXPECT_EQ(picture->at(142, 12), 0x646464u) << "the test gauge's face at its place";

  // The knob's (its icon's, its event's), then what the others add.
  std::vector<uint32_t> numbers;
  for (const UsedVariable& v : offered) numbers.push_back(v.number);
  EXPECT_EQ(numbers, (std::vector<uint32_t>{0x84, 0x2D, 0x89, 0x28}));
}

TEST_F(PanelViewerTest, PointsAndClicksGoToTheGaugeUnderThemAtItsOwnFacePoint) {
  struct Case {
    int x, y;                       // pixels of the face control, at the viewer's scale 2
    std::optional<int32_t> cursor;  // the gauge's, none off every gauge
    const char* status;
  } points[] = {
      {20, 20, 1, "gauge knob: face (10, 10)   cursor 1 (up arrow)"},
      {290, 30, 5, "gauge test: face (5, 5)   cursor 5 (hand)"},     // panel (145, 15)
      {320, 60, 2, "gauge test: face (20, 20)   cursor 2"},           // its outer region, panel (160, 30)
      {132, 10, std::nullopt, "panel (66, 5)   on no gauge"},
      {420, 10, std::nullopt, "pointer outside the face"},
  };
  for (const Case& p : points) {
    EXPECT_EQ(viewer.point_at(p.x, p.y), p.cursor) << "(" << p.x << ", " << p.y << ")";
    EXPECT_EQ(status().rfind(p.status, 0), 0u) << "(" << p.x << ", " << p.y << "): " << status();
  }

  viewer.model().set(0x2D, 41);
  viewer.frame();
  std::vector<uint32_t> before = viewer.face()->pixels;
  viewer.click(20, 20);  // the knob
  EXPECT_EQ(viewer.new_event_lines(), std::vector<std::string>{"1:  event 0x1007F  value 0"});
  EXPECT_EQ(viewer.model().value(0x2D), 42);
  viewer.frame();
  EXPECT_GT(differing(before, *viewer.face(), 70, 0, 64, 64), 0) << "the readout gauge shows no new course";
  EXPECT_GT(differing(before, *viewer.face(), 140, 10, 64, 64), 0) << "the test gauge shows no new course";
}

TEST_F(PanelViewerTest, AWatchNotesEachModuleReloadedAndShowsNoPictureUntilTheNextFrame) {
  std::vector<ReloadNote> notes = viewer.watch();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].text, "reloaded " + testing::TempDir() + "two_gauges.gau");
  EXPECT_EQ(notes[1].text, "reloaded " + testing::TempDir() + "host_test_gauge.gau");
  for (const ReloadNote& note : notes) EXPECT_NE(status().find(note.text), std::string::npos) << status();
  EXPECT_EQ(viewer.face(), nullptr);
  viewer.frame();
  EXPECT_NE(viewer.face(), nullptr);
  EXPECT_TRUE(viewer.watch().empty()) << "no more changes";
}

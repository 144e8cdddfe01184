// The viewer without its window, on the test gauge of linked_module_port.h:
// what a frame, the pause, the pointer, a click, a reload and a saved
// frame do to what the window is told to show.
#include "view/viewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <set>

#include "linked_module_port.h"
#include "model/built_in_catalogue.h"

namespace {

// Hands out the named copies in order, each in a folder of its own.
class NamedCopies : public ModuleCopySource {
 public:
  explicit NamedCopies(std::deque<std::string> names) : names_(std::move(names)) { kept_ = next_copy(); }
  const std::string& original() const override { return original_; }
  std::string copy_now() override { return next_copy(); }
  std::optional<std::string> poll() override {
    if (names_.empty()) return std::nullopt;
    return next_copy();
  }
  void keep(const std::string& copy) override { kept_ = copy; }
  const std::string& kept() const override { return kept_; }
  std::string about_original(std::string message) const override { return message; }

 private:
  std::string next_copy() {
    std::string name = names_.front();
    names_.pop_front();
    return "copies/" + std::to_string(++made_) + "/" + name;
  }

  std::string original_ = "gauges/viewer_test.gau";
  std::deque<std::string> names_;
  std::string kept_;
  int made_ = 0;
};

constexpr int kScale = 2;

class ViewerTest : public ::testing::Test {
 protected:
  explicit ViewerTest(std::deque<std::string> copies = {"host_test_gauge.gau", "broken_records.gau",
                                                        "host_test_gauge.gau"})
      : copies_(std::move(copies)), viewer(port_, copies_, built_in_catalogue(), kScale) {}

  std::string status() const { return viewer.status(nullptr); }

  LinkedModulePort port_;
  NamedCopies copies_;
  Viewer viewer;
};

TEST_F(ViewerTest, TheFaceShowsOnceDrawnAtTheSizeLaidOutAndStopsWhilePaused) {
  EXPECT_EQ(viewer.face(), nullptr) << "nothing drawn yet";
  EXPECT_TRUE(viewer.frame());
  EXPECT_EQ(viewer.face(), nullptr) << "drawn, but not laid out";
  EXPECT_FALSE(viewer.lay_out().empty()) << "the test gauge's records name variables";
  const Canvas* canvas = viewer.session()->host().canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(viewer.face_width(), canvas->width);
  EXPECT_EQ(viewer.face_height(), canvas->height);
  EXPECT_EQ(viewer.face(), canvas);

  viewer.toggle_pause();
  EXPECT_FALSE(viewer.frame()) << "paused";
  EXPECT_NE(status().find("PAUSED"), std::string::npos) << status();
  viewer.toggle_pause();
  EXPECT_TRUE(viewer.frame());

  viewer.close();
  EXPECT_EQ(viewer.session(), nullptr);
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
  std::optional<ReloadNote> refused = viewer.watch();  // broken_records.gau
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->replaced) << "by the last good module";
  EXPECT_NE(status().find(refused->text), std::string::npos) << status();
  EXPECT_EQ(viewer.face(), nullptr);
  viewer.frame();
  EXPECT_NE(viewer.face(), nullptr);

  ReloadNote reloaded = viewer.reload();
  EXPECT_EQ(reloaded.text, "reloaded gauges/viewer_test.gau");
  EXPECT_NE(status().find(reloaded.text), std::string::npos) << status();
  EXPECT_EQ(viewer.watch(), std::nullopt) << "no more changes";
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

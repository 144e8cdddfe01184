// gaugehost watch's pictures on the stand-in modules of in_program_port.h:
// each is the picture render draws of the same inputs, drawn when the
// module or a file of the model changed and settled, never otherwise; one
// that cannot be drawn leaves the last picture as it was, says why in the
// original's name, and the next good change draws again. A panel's
// picture is drawn from each of its modules' copies.
#include "jobs/picture_watch.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/host_error.h"
#include "in_program_port.h"
#include "jobs/picture.h"
#include "panel/loaded_face.h"
#include "panel/panel_file.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kCourse = 0x2D;  // the test gauge's plain needle and readout
constexpr char kOriginal[] = "build/host_test_gauge.gau";

// The module's copies as the test hands them out: each poll offers the
// next of `offers` ("" nothing, "!" an original that cannot be copied,
// else a copy of that name, which picks the linked module); copy_now copies
// `now`. Copies are "copies/N/NAME".
class OfferedCopies : public ModuleCopySource {
 public:
  std::deque<std::string> offers;
  std::string now;
  std::vector<std::string> live;  // copies made and not yet dropped by keep

  explicit OfferedCopies(std::string original = kOriginal, std::string module = "host_test_gauge.gau")
      : now(std::move(module)), original_(std::move(original)) {
    kept_ = copy_of(now);
  }
  const std::string& original() const override { return original_; }
  std::string copy_now() override { return copy_of(now); }
  std::optional<std::string> poll() override {
    if (offers.empty()) return std::nullopt;
    std::string offer = offers.front();
    offers.pop_front();
    if (offer.empty()) return std::nullopt;
    return copy_of(offer);
  }
  void keep(const std::string& copy) override {
    kept_ = copy;
    live = {copy};
  }
  const std::string& kept() const override { return kept_; }
  std::string about_original(std::string message) const override {
    for (const std::string& copy : live)
      if (size_t at = message.find(copy); at != std::string::npos) message.replace(at, copy.size(), original_);
    return message;
  }

 private:
  std::string copy_of(const std::string& name) {
    if (name == "!") throw HostError(original_ + ": no such file");
    live.push_back("copies/" + std::to_string(++made_) + "/" + name);
    return live.back();
  }
  std::string original_;
  std::string kept_;
  int made_ = 0;
};

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A watch on a folder of its own; the model's course and faults, and the
// stamps of its one settings file, are the test's to change.
struct Watched {
  std::string dir = testing::TempDir() + "picture_watch_" + testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string out = dir + "/face.png";
  std::string settings = "gauge/away.scn";
  double course = 90;
  std::string model_fault;  // thrown by the model when not empty
  int models_made = 0;
  std::map<std::string, FileStamp> stamps{{settings, {.exists = true, .size = 12, .written = 1}}};
  InProgramPort port;
  OfferedCopies copies;
  PictureWatch watch;

  Watched()
      : watch(port, {&copies}, {.files = {settings}, .model = [this] { return model(); }, .out = out, .scale = 2},
              [this](const std::string& path) { return stamps.at(path); }) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Watched() { fs::remove_all(dir); }

  SimulatorModel model() {
    ++models_made;
    if (!model_fault.empty()) throw HostError(model_fault);
    SimulatorModel model;
    model.set(kCourse, course);
    return model;
  }
  // What `render` draws of the same inputs now.
  std::string rendered() {
    SimulatorModel fresh = model();
    --models_made;
    draw_picture(port, "elsewhere/host_test_gauge.gau", fresh, dir + "/rendered.png", 2);
    return file_bytes(dir + "/rendered.png");
  }
  void expect_picture_of_now() {
    EXPECT_EQ(file_bytes(out), rendered()) << "the watch's picture differs from render's";
    EXPECT_FALSE(fs::exists(out + ".partial"));
  }
};

TEST(PictureWatch, DrawsWhatRenderDrawsAndAgainOnlyWhenTheModuleChanged) {
  Watched w;
  EXPECT_EQ(w.watch.draw(), "drew " + w.out);
  w.expect_picture_of_now();

  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.watch.poll(), std::nullopt) << "poll " << i << " drew with nothing changed";
  EXPECT_EQ(w.models_made, 1);

  w.course = 180;  // seen only at the next picture, which the module's change brings
  w.copies.offers = {"host_test_gauge.gau"};
  EXPECT_EQ(w.watch.poll(), "drew " + w.out);
  w.expect_picture_of_now();
  EXPECT_EQ(w.models_made, 2) << "each picture starts from a fresh model";
  EXPECT_EQ(w.copies.live, std::vector<std::string>{"copies/2/host_test_gauge.gau"}) << "the old copy is kept";
}

TEST(PictureWatch, DrawsAgainOnceAChangedSettingsFileStoodStill) {
  Watched w;
  w.watch.draw();
  w.course = 270;
  w.stamps[w.settings] = {.exists = true, .size = 13, .written = 2};
  EXPECT_EQ(w.watch.poll(), std::nullopt) << "drew while the file may still be written";
  EXPECT_EQ(w.watch.poll(), "drew " + w.out);
  w.expect_picture_of_now();
  EXPECT_EQ(w.copies.live, std::vector<std::string>{"copies/2/host_test_gauge.gau"})
      << "not drawn from the module file as it is now";
  EXPECT_EQ(w.watch.poll(), std::nullopt) << "the same change drawn twice";

  w.stamps[w.settings] = {};  // removed: nothing to draw from until it is back
  EXPECT_EQ(w.watch.poll(), std::nullopt);
  EXPECT_EQ(w.watch.poll(), std::nullopt);
}

TEST(PictureWatch, APictureThatCannotBeDrawnLeavesTheLastOneAndSaysWhy) {
  struct Case {
    const char* what;
    const char* offer;        // the module's change
    const char* model_fault;  // or the model's
    const char* says;         // in the line, about the original
  };
  const Case cases[] = {
      {"the module cannot be copied", "!", "", "build/host_test_gauge.gau: no such file"},
      {"the module does not load", "not_linked.gau", "", "build/host_test_gauge.gau: no such file"},
      {"its records are refused", "broken_records.gau", "", "has state_count 0"},
      {"its gauge does not install", "no_install.gau", "", "gauge_install did not call install_elements"},
      {"a settings line is wrong", "host_test_gauge.gau", "away.scn:3: set takes 2 numbers, got 1",
       "away.scn:3: set takes 2 numbers, got 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Watched w;
    w.watch.draw();
    std::string before = file_bytes(w.out);
    w.copies.offers = {c.offer};
    w.model_fault = c.model_fault;
    std::optional<std::string> line = w.watch.poll();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->rfind("not drawn: ", 0), 0u) << *line;
    EXPECT_NE(line->find(c.says), std::string::npos) << *line;
    EXPECT_NE(line->find("; " + w.out + " stays as it was"), std::string::npos) << *line;
    EXPECT_EQ(line->find("copies/"), std::string::npos) << "names a copy: " << *line;
    EXPECT_EQ(file_bytes(w.out), before) << "the last picture changed";
    EXPECT_FALSE(fs::exists(w.out + ".partial"));
    EXPECT_EQ(w.copies.live, std::vector<std::string>{"copies/1/host_test_gauge.gau"})
        << "the refused copy stays, or the last good one went";

    // Mended: the next change draws.
    w.model_fault.clear();
    w.course = 45;
    w.copies.offers = {"host_test_gauge.gau"};
    EXPECT_EQ(w.watch.poll(), "drew " + w.out);
    w.expect_picture_of_now();
  }
}

TEST(PictureWatch, APictureThatCannotBeWrittenIsSaidSoAndTheWatchGoesOn) {
  Watched w;
  fs::create_directories(w.out);  // a folder where the picture belongs
  std::string line = w.watch.draw();
  EXPECT_EQ(line.rfind("not drawn: ", 0), 0u) << line;
  EXPECT_NE(line.find(w.out), std::string::npos) << line;
  fs::remove(w.out);
  w.copies.offers = {"host_test_gauge.gau"};
  EXPECT_EQ(w.watch.poll(), "drew " + w.out);
  w.expect_picture_of_now();
}

// A panel of two modules, each read through copies of its own: a rebuild
// of either draws again from its new copy and the other's last good one; a
// refused copy is told about its own original; the panel file's change
// draws from both modules as they are now.
TEST(PictureWatch, APanelIsDrawnFromEachModulesCopiesAndAgainWhenOneChanges) {
  std::string dir = testing::TempDir() + "picture_watch_panel";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string panel = dir + "/p.panel", out = dir + "/panel.png";
  std::ofstream(panel) << "panel 140 80\ngauge knob two_gauges.gau\ngauge test host_test_gauge.gau at=70,0\n";
  FaceFiles target = face_files(panel);
  ASSERT_EQ(target.modules.size(), 2u);
  EXPECT_EQ(target.files, std::vector<std::string>{panel});
  OfferedCopies twin(target.modules[0], "two_gauges.gau"), test(target.modules[1]);
  double course = 90;
  std::map<std::string, FileStamp> stamps{{panel, {.exists = true, .size = 80, .written = 1}}};
  InProgramPort port;
  auto model = [&course] {
    SimulatorModel m;
    m.set(kCourse, course);
    return m;
  };
  PictureWatch watch(port, {&twin, &test},
                     {.files = target.files, .model = model, .out = out, .scale = 1, .panel = panel},
                     [&stamps](const std::string& path) { return stamps.at(path); });
  auto expect_picture_of_now = [&] {
    SimulatorModel fresh = model();
    draw_picture(port, panel, fresh, dir + "/rendered.png", 1);
    EXPECT_EQ(file_bytes(out), file_bytes(dir + "/rendered.png")) << "the watch's picture differs from render's";
  };

  EXPECT_EQ(watch.draw(), "drew " + out);
  expect_picture_of_now();
  EXPECT_EQ(watch.poll(), std::nullopt) << "drew with nothing changed";

  test.offers = {"no_install.gau"};
  std::optional<std::string> line = watch.poll();
  ASSERT_TRUE(line);
  EXPECT_NE(line->find("not drawn: "), std::string::npos) << "the refused copy was not the one drawn: " << *line;
  EXPECT_EQ(line->find("copies/"), std::string::npos) << "names a copy: " << *line;

  course = 180;
  test.offers = {"host_test_gauge.gau"};
  EXPECT_EQ(watch.poll(), "drew " + out);
  expect_picture_of_now();
  EXPECT_EQ(twin.live, std::vector<std::string>{"copies/1/two_gauges.gau"}) << "the unchanged module was copied again";
  EXPECT_EQ(test.live, std::vector<std::string>{"copies/3/host_test_gauge.gau"});

  stamps[panel] = {.exists = true, .size = 81, .written = 2};
  EXPECT_EQ(watch.poll(), std::nullopt) << "drew while the panel file may still be written";
  EXPECT_EQ(watch.poll(), "drew " + out);
  EXPECT_EQ(twin.live, std::vector<std::string>{"copies/2/two_gauges.gau"}) << "not drawn from the module as it is now";
  EXPECT_EQ(test.live, std::vector<std::string>{"copies/4/host_test_gauge.gau"});
  fs::remove_all(dir);
}

}  // namespace

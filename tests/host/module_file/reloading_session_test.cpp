// The viewer's reloading on the stand-in modules of in_program_port.h:
// a copy that fails to load, validate or install leaves the last good one
// loaded, and the model with its values and event log stays throughout.
#include "module_file/reloading_session.h"

#include <gtest/gtest.h>

#include "base/host_error.h"
#include "in_program_port.h"
#include "scripted_copies.h"

namespace {

constexpr uint32_t kCourse = 0x2D;

struct Shown {
  SimulatorModel model;
  RefusingPort port;
  ScriptedCopies copies;
  ReloadingSession reloading;
  std::vector<LoggedEvent> events_before;

  explicit Shown(std::deque<std::string> names)
      : copies("gauges/shown.gau", std::move(names)), reloading(port, copies, model) {
    model.set(kCourse, 123);
    model.send_event(0x10188, 7);
    events_before = model.events();
  }

  void expect_model_kept() const {
    EXPECT_EQ(model.value(kCourse), 123);
    ASSERT_GE(model.events().size(), events_before.size()) << "the event log lost entries";
    for (size_t i = 0; i < events_before.size(); ++i) {
      EXPECT_EQ(model.events()[i].id, events_before[i].id) << "event " << i;
      EXPECT_EQ(model.events()[i].value, events_before[i].value) << "event " << i;
    }
  }
};

TEST(ReloadingSession, ANewGoodCopyReplacesTheModuleAndKeepsTheModel) {
  Shown shown({"host_test_gauge.gau", "host_test_gauge.gau"});
  ReloadNote note = shown.reloading.reload();
  EXPECT_TRUE(note.replaced);
  EXPECT_EQ(note.text, "reloaded gauges/shown.gau");
  ASSERT_NE(shown.reloading.session(), nullptr);
  EXPECT_EQ(shown.copies.kept(), "copies/shown.gau/2/host_test_gauge.gau");
  EXPECT_EQ(shown.reloading.session()->module().file().path(), "copies/shown.gau/2/host_test_gauge.gau");
  shown.reloading.session()->tick();
  shown.expect_model_kept();
}

TEST(ReloadingSession, ACopyThatFailsLeavesTheLastGoodOne) {
  struct Case {
    const char* stage;
    const char* copy;
    const char* says;  // in the note, told about the original
  };
  const Case cases[] = {
      {"load", "not_linked.gau", "gauges/shown.gau: no such file"},
      {"validate", "broken_records.gau", "has state_count 0"},
      {"install", "no_install.gau", "gauge_install did not call install_elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Shown shown({"host_test_gauge.gau", c.copy});
    ReloadNote note = shown.reloading.reload();
    EXPECT_TRUE(note.replaced);
    EXPECT_EQ(note.text.rfind("reload refused: ", 0), 0u) << note.text;
    EXPECT_NE(note.text.find(c.says), std::string::npos) << note.text;
    EXPECT_NE(note.text.find("; the last good module stays"), std::string::npos) << note.text;
    EXPECT_EQ(note.text.find("copies/"), std::string::npos) << "names a copy: " << note.text;
    ASSERT_NE(shown.reloading.session(), nullptr);
    EXPECT_EQ(shown.copies.kept(), "copies/shown.gau/1/host_test_gauge.gau");
    EXPECT_EQ(shown.reloading.session()->module().file().path(), "copies/shown.gau/1/host_test_gauge.gau");
    EXPECT_TRUE(shown.reloading.session()->installation().installed());
    shown.reloading.session()->tick();
    shown.expect_model_kept();
  }
}

TEST(ReloadingSession, AnOriginalThatCannotBeCopiedLeavesTheModuleShown) {
  Shown shown({"host_test_gauge.gau", "!"});
  GaugeSession* before = shown.reloading.session();
  ReloadNote note = shown.reloading.reload();
  EXPECT_FALSE(note.replaced);
  EXPECT_EQ(note.text, "reload refused: gauges/shown.gau: no such file; the module shown stays");
  EXPECT_EQ(shown.reloading.session(), before);
  shown.expect_model_kept();
}

TEST(ReloadingSession, AWatchReloadsOnlyWhenTheFileChanged) {
  Shown shown({"host_test_gauge.gau", "broken_records.gau"});
  std::optional<ReloadNote> changed = shown.reloading.watch();
  ASSERT_TRUE(changed);
  EXPECT_NE(changed->text.find("; the last good module stays"), std::string::npos) << changed->text;
  EXPECT_FALSE(shown.reloading.watch()) << "nothing changed";
  ASSERT_NE(shown.reloading.session(), nullptr);
  shown.expect_model_kept();
}

TEST(ReloadingSession, WhenTheLastGoodCopyNoLongerLoadsNoModuleIsShown) {
  Shown shown({"host_test_gauge.gau", "host_test_gauge.gau"});
  shown.port.refuse = true;
  ReloadNote note = shown.reloading.reload();
  EXPECT_TRUE(note.replaced);
  EXPECT_NE(note.text.find("; the last good module no longer loads either: gauges/shown.gau: refused by the test"),
            std::string::npos)
      << note.text;
  EXPECT_EQ(shown.reloading.session(), nullptr);
  shown.expect_model_kept();
}

TEST(ReloadingSession, AFirstCopyThatFailsIsToldAboutTheOriginal) {
  SimulatorModel model;
  InProgramPort port;
  ScriptedCopies copies("gauges/shown.gau", {"not_linked.gau"});
  try {
    ReloadingSession reloading(port, copies, model);
    FAIL() << "a broken first copy was taken";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), "gauges/shown.gau: no such file");
  }
}

}  // namespace

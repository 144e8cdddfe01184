#include "view/viewer_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "base/number_text.h"
#include "view/cursor_names.h"

namespace {

UsedVariable variable(double low, double high, double step, bool bit_set = false) {
  return {.number = 0x2A, .name = "speed", .meaning = "", .unit = "", .low = low, .high = high, .step = step,
          .bit_set = bit_set};
}

TEST(ViewerText, FacePointNamesTheCursorShapeAndHelpId) {
  struct Case {
    int32_t cursor;
    uint32_t help_id;
    const char* expected;
  } cases[] = {
      {-1, 0, "face (3, 4)   cursor -1 (arrow)   help id none"},
      {1, 0x10, "face (3, 4)   cursor 1 (up arrow)   help id 0x10"},
      {5, 0, "face (3, 4)   cursor 5 (hand)   help id none"},
      {6, 0, "face (3, 4)   cursor 6 (cross)   help id none"},
      {7, 0, "face (3, 4)   cursor 7 (question mark)   help id none"},
      {-2, 0, "face (3, 4)   cursor -2 (question mark)   help id none"},
  };
  for (const Case& c : cases) EXPECT_EQ(face_point_text(3, 4, c.cursor, c.help_id), c.expected) << c.cursor;
}

TEST(ViewerText, EveryShapeHasItsOwnName) {
  std::set<std::string> names;
  // Nine numbers go in and eight names come out, so exactly one pair of numbers shares a name.
  for (int32_t number = -1; number <= 7; ++number) names.insert(cursor_shape_name(cursor_shape(number)));
  EXPECT_EQ(names.size(), 8u);
}

TEST(ViewerText, StatusLineJoinsWhatApplies) {
  UsedVariable speed = variable(0, 10, 1);
  struct Case {
    bool paused;
    const UsedVariable* selected;
    const char* notice;
    const char* expected;
  } cases[] = {
      {false, nullptr, "", "pointer outside the face"},
      {true, nullptr, "", "pointer outside the face   |   PAUSED"},
      {false, &speed, "", "pointer outside the face   |   keys act on speed"},
      {true, &speed, "saved a-1.png", "pointer outside the face   |   PAUSED   |   keys act on speed   |   saved a-1.png"},
      {false, nullptr, "no frame to save", "pointer outside the face   |   no frame to save"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(status_line(kPointerOutsideFace, c.paused, c.selected, c.notice), c.expected) << c.expected;
}

TEST(ViewerText, LogLines) {
  EXPECT_EQ(event_line(1, {.id = 0x1B, .value = 7, .known = true}), "1:  event 0x1B  value 7");
  EXPECT_EQ(event_line(12, {.id = 0x400, .value = 0, .known = false}),
            "12:  event 0x400  value 0  (not modelled: no effect)");
  EXPECT_EQ(timed_line(9, 5, 0, "reloaded"), "09:05:00  reloaded");
  EXPECT_EQ(timed_line(23, 59, 59, ""), "23:59:59  ");
}

TEST(ViewerText, VariableTexts) {
  UsedVariable v = variable(-5, 2.5, 0.5);
  EXPECT_EQ(variable_offer_line(v), "variable 0x2A speed, -5 to 2.5 step 0.5");
  EXPECT_EQ(variable_label(v, false), "   0x2A  speed  [-5 to 2.5]");
  v.unit = "knots";
  v.meaning = "indicated airspeed";
  EXPECT_EQ(variable_label(v, true), "> 0x2A  speed  [knots, -5 to 2.5]\n   indicated airspeed");

  struct Case {
    bool bit_set;
    double value;
    const char* expected;
  } values[] = {
      {false, 3, "3"},
      {false, -0.5, "-0.5"},
      {true, 255, "0xFF"},
      {true, 4294967295.0, "0xFFFFFFFF"},
      {true, 4294967296.0, "4294967296"},  // beyond 32 bits: no bit set
      {true, -1, "-1"},
  };
  for (const Case& c : values)
    EXPECT_EQ(variable_value_text(variable(0, 1, 1, c.bit_set), c.value), c.expected) << c.value;
}

TEST(ViewerText, SliderPositionsAndSteps) {
  UsedVariable v = variable(-10, 10, 0.5);
  EXPECT_EQ(slider_positions(v), 40);
  EXPECT_EQ(slider_positions(variable(3, 3, 1)), 1);  // one value: still a slider
  struct Case {
    double value;
    int position;
  } positions[] = {
      {-10, 0}, {10, 40}, {0, 20}, {0.3, 21}, {-99, 0}, {99, 40},
      {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
  };
  for (const Case& c : positions) EXPECT_EQ(slider_position(v, c.value), c.position) << c.value;
  EXPECT_EQ(slider_value(v, 21), 0.5);
  EXPECT_EQ(stepped_value(v, 0, +1), 0.5);
  EXPECT_EQ(stepped_value(v, 0, -1), -0.5);
  EXPECT_EQ(stepped_value(v, 9.75, +1), 10);  // held within the range
  EXPECT_EQ(stepped_value(v, -10, -1), -10);
}

// A grid of hundredths, whose points no sum of 0.01s reaches exactly: the
// slider and the keys show the decimals themselves.
TEST(ViewerText, SliderAndKeysLandOnTheDecimalGrid) {
  UsedVariable pressure = variable(28.10, 31.00, 0.01), thirds = variable(0, 3, 0.3);
  EXPECT_EQ(slider_positions(pressure), 290);
  EXPECT_EQ(slider_positions(thirds), 10);
  struct Case {
    const UsedVariable& v;
    double value;
    int direction;
    double expected;
  } steps[] = {
      {pressure, 29.92, +1, 29.93}, {pressure, 29.92, -1, 29.91}, {pressure, 30.98, +1, 30.99},
      {pressure, 30.98, -1, 30.97}, {pressure, 30.995, -1, 30.99}, {pressure, 30.995, +1, 31.00},
      {thirds, 0.6, +1, 0.9},       {thirds, 2.7, +1, 3},          {thirds, 0.9, -1, 0.6},
  };
  for (const Case& c : steps)
    EXPECT_EQ(number_text(stepped_value(c.v, c.value, c.direction)), number_text(c.expected))
        << number_text(c.value) << (c.direction > 0 ? " up" : " down");
  for (int position : {0, 1, 182, 183, 289, 290}) {
    double expected = (2810 + position) / 100.0;
    EXPECT_EQ(number_text(slider_value(pressure, position)), number_text(expected)) << "position " << position;
    EXPECT_EQ(slider_position(pressure, expected), position) << number_text(expected);
  }
  EXPECT_EQ(number_text(slider_value(thirds, 7)), "2.1");
}

TEST(ViewerText, PictureNamesFollowTheModuleAndSkipTakenOnes) {
  // Both slashes separate directories. Only the last extension is cut, and a leading dot or a dot
  // in a directory name does not start one.
  struct Case {
    const char* path;
    const char* stem;
  } stems[] = {
      {"build\\windows\\fuel.gau", "fuel"}, {"a/b/engine.start.gau", "engine.start"}, {"plain", "plain"},
      {"dir/.hidden", ".hidden"},           {"c:\\x.y/z", "z"},
  };
  for (const Case& c : stems) EXPECT_EQ(module_stem(c.path), c.stem) << c.path;

  std::set<std::string> taken = {"fuel-1.png", "fuel-2.png", "fuel-4.png"};
  auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
  // The first call passes over 1 and 2 and leaves 3 in saved. The set never gains fuel-3.png, so
  // the second call reaches 5 only because it goes on from saved.
  int saved = 0;
  EXPECT_EQ(next_picture_name("fuel", saved, exists), "fuel-3.png");
  EXPECT_EQ(next_picture_name("fuel", saved, exists), "fuel-5.png");
  EXPECT_EQ(saved, 5);
}

}  // namespace

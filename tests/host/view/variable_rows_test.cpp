#include "view/variable_rows.h"

#include <gtest/gtest.h>

#include "view/viewer_text.h"

namespace {

// Three variables the built-in catalogue does not know, so the model holds
// any number for them.
class VariableRowsTest : public ::testing::Test {
 protected:
  static UsedVariable variable(uint32_t number, const char* name, double low, double high, double step) {
    return {.number = number, .name = name, .meaning = "", .unit = "", .low = low, .high = high, .step = step,
            .bit_set = false};
  }
  std::vector<UsedVariable> variables = {variable(0x7001, "flaps", 0, 10, 0.5), variable(0x7002, "trim", -1, 1, 0.1),
                                          variable(0x7003, "gear", 0, 1, 1)};
  SimulatorModel model;
  VariableRows rows{variables, model};

  // Which rows' labels changed since the last asking.
  std::vector<size_t> changed_labels() {
    std::vector<size_t> changed;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows.label_to_show(i)) changed.push_back(i);
    return changed;
  }
};

TEST_F(VariableRowsTest, LabelsMarkTheSelectedRowAndChangeOnlyWithIt) {
  EXPECT_EQ(rows.label_to_show(0), variable_label(variables[0], true));
  EXPECT_EQ(rows.label_to_show(1), variable_label(variables[1], false));
  EXPECT_EQ(changed_labels(), std::vector<size_t>{2}) << "rows 0 and 1 were shown already";
  EXPECT_EQ(changed_labels(), std::vector<size_t>{});
  EXPECT_EQ(rows.selected()->name, "flaps");

  struct Case {
    int direction;
    const char* selected;
    std::vector<size_t> changed;
  } moves[] = {
      {+1, "trim", {0, 1}},
      {+1, "gear", {1, 2}},
      {+1, "flaps", {0, 2}},  // round from the last to the first
      {-1, "gear", {0, 2}},   // and back
  };
  for (const Case& m : moves) {
    rows.select_next(m.direction);
    EXPECT_EQ(rows.selected()->name, m.selected) << "after " << m.direction;
    EXPECT_EQ(changed_labels(), m.changed) << "after " << m.direction << " to " << m.selected;
  }
  rows.select(2);
  EXPECT_EQ(changed_labels(), std::vector<size_t>{}) << "selecting the selected row changes nothing";
  rows.select(7);
  EXPECT_EQ(rows.selected()->name, "gear") << "a row past the end is not selected";
}

TEST_F(VariableRowsTest, BoxesAndSlidersShowTheModelOnceEachChange) {
  model.set(0x7001, 2.5);
  EXPECT_EQ(rows.text_to_show(0), "2.5");
  EXPECT_EQ(rows.position_to_show(0), 5);
  EXPECT_EQ(rows.text_to_show(0), std::nullopt) << "shown already";
  EXPECT_EQ(rows.position_to_show(0), std::nullopt) << "shown already";

  model.set(0x7001, 3);  // an event, or a scenario line
  EXPECT_EQ(rows.text_to_show(0), "3");
  EXPECT_EQ(rows.position_to_show(0), 6);

  rows.leave_box(0);  // whatever was typed there goes
  EXPECT_EQ(rows.text_to_show(0), "3");
  EXPECT_EQ(rows.position_to_show(0), std::nullopt);
}

TEST_F(VariableRowsTest, ASlideSelectsItsRowAndSetsTheValueOnlyWhenItMoved) {
  model.set(0x7002, 0.33);  // off the slider's grid: position 13
  ASSERT_EQ(rows.text_to_show(1), "0.33");
  struct Case {
    int position;
    double value;
  } slides[] = {
      {13, 0.33},  // the model's own position: the value stays
      {15, 0.5},
      {0, -1},
  };
  for (const Case& s : slides) {
    rows.slide(1, s.position);
    EXPECT_EQ(rows.selected()->name, "trim");
    EXPECT_NEAR(model.value(0x7002), s.value, 1e-12) << "slid to " << s.position;
    EXPECT_EQ(rows.position_to_show(1), std::nullopt) << "the slider is where the user left it";
    EXPECT_EQ(rows.text_to_show(1).has_value(), s.position != 13) << "slid to " << s.position;
  }
}

TEST_F(VariableRowsTest, TypedTextAndStepsSetTheModel) {
  EXPECT_EQ(rows.apply_text(0, "0x8"), "");
  EXPECT_EQ(model.value(0x7001), 8);
  std::string refused = rows.apply_text(0, "eight");
  EXPECT_NE(refused.find("flaps"), std::string::npos) << refused;
  EXPECT_EQ(model.value(0x7001), 8) << "a refused text leaves the value";

  struct Case {
    int direction;
    double value;
  } steps[] = {{+1, 8.5}, {+1, 9}, {+1, 9.5}, {+1, 10}, {+1, 10}, {-1, 9.5}};
  for (const Case& s : steps) {
    rows.step(s.direction);
    EXPECT_EQ(model.value(0x7001), s.value) << "after a step " << s.direction;
    EXPECT_TRUE(rows.text_to_show(0).has_value()) << "a step shows its value";
  }
}

TEST(VariableRows, NoRowsNoSelection) {
  SimulatorModel model;
  VariableRows rows({}, model);
  rows.select_next(+1);
  rows.step(+1);
  EXPECT_EQ(rows.selected(), nullptr);
}

}  // namespace

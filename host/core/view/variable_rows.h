// The variable column's rows without their controls: per variable what its
// label, its box and its slider show, and which row is selected (the one
// last touched, or moved to with select_next; the step keys act on it). A
// change from a control or a key goes into the model at once, so the next
// frame shows it. The window (host/windows/viewer/variable_column.h) asks
// what each control should show and passes on what the user did to it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/simulator_model.h"
#include "records/used_variables.h"

class VariableRows {
 public:
  VariableRows(std::vector<UsedVariable> variables, SimulatorModel& model);

  size_t size() const { return rows_.size(); }
  // The variable the keys act on; null with no rows.
  const UsedVariable* selected() const;

  // What a row's control should show now, when it shows something else:
  // none when the control is up to date. The window asks only for a box
  // not being typed in and a slider not being dragged.
  std::optional<std::string> label_to_show(size_t row);
  std::optional<std::string> text_to_show(size_t row);
  std::optional<int> position_to_show(size_t row);

  void select(size_t row);
  // The next row down (+1) or up (-1), round from the last to the first.
  void select_next(int direction);
  // The row's slider moved to `position`: the row is selected and the
  // value set, unless the position is the model's value already.
  void slide(size_t row, int position);
  // The row's box lost the focus: it shows the model's value again.
  void leave_box(size_t row);
  // The text typed into the row's box becomes its value. Returns the
  // message for the status line when the text is no number, else "".
  std::string apply_text(size_t row, const std::string& text);
  // The selected variable one step up (+1) or down (-1), held within its
  // range.
  void step(int direction);

 private:
  struct Row {
    UsedVariable variable;
    // What the controls show; empty or -1 for not known, which the next
    // question answers.
    std::string shown_label, shown_text;
    int shown_position = -1;
  };
  double value(const Row& row) const { return model_.value(row.variable.number); }
  void set_value(Row& row, double value);

  SimulatorModel& model_;
  std::vector<Row> rows_;
  size_t selected_ = 0;
};

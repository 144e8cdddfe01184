#include "view/variable_rows.h"

#include "base/host_error.h"
#include "base/number_text.h"
#include "view/viewer_text.h"

VariableRows::VariableRows(std::vector<UsedVariable> variables, SimulatorModel& model) : model_(model) {
  rows_.reserve(variables.size());
  for (UsedVariable& v : variables) rows_.push_back({.variable = std::move(v)});
}

const UsedVariable* VariableRows::selected() const { return rows_.empty() ? nullptr : &rows_[selected_].variable; }

std::optional<std::string> VariableRows::label_to_show(size_t row) {
  Row& r = rows_.at(row);
  std::string label = variable_label(r.variable, row == selected_);
  if (label == r.shown_label) return std::nullopt;
  return r.shown_label = label;
}

std::optional<std::string> VariableRows::text_to_show(size_t row) {
  Row& r = rows_.at(row);
  std::string text = variable_value_text(r.variable, value(r));
  if (text == r.shown_text) return std::nullopt;
  return r.shown_text = text;
}

std::optional<int> VariableRows::position_to_show(size_t row) {
  Row& r = rows_.at(row);
  int position = slider_position(r.variable, value(r));
  if (position == r.shown_position) return std::nullopt;
  return r.shown_position = position;
}

void VariableRows::select(size_t row) {
  if (row < rows_.size()) selected_ = row;
}

void VariableRows::select_next(int direction) {
  if (rows_.empty()) return;
  const int n = int(rows_.size());
  select(size_t(((int(selected_) + direction) % n + n) % n));
}

void VariableRows::slide(size_t row, int position) {
  select(row);
  Row& r = rows_.at(row);
  if (position != slider_position(r.variable, value(r))) set_value(r, slider_value(r.variable, position));
  r.shown_position = position;
}

void VariableRows::leave_box(size_t row) { rows_.at(row).shown_text.clear(); }

std::string VariableRows::apply_text(size_t row, const std::string& text) {
  Row& r = rows_.at(row);
  try {
    set_value(r, parse_number(text, r.variable.name));
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

void VariableRows::step(int direction) {
  if (rows_.empty()) return;
  Row& r = rows_[selected_];
  set_value(r, stepped_value(r.variable, value(r), direction));
}

void VariableRows::set_value(Row& row, double value) {
  model_.set(row.variable.number, value);
  row.shown_text.clear();  // show what the model kept, e.g. an s32's whole part
  row.shown_position = -1;
}

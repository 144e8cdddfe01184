// The column of variable rows beside the face: per variable a label (number,
// name, unit, meaning), a trackbar over its range and an edit box that takes
// any number (decimal or 0x hex, applied with Enter). What each shows and
// does is VariableRows' (view/variable_rows.h); here the controls.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "view/variable_rows.h"
#include "view/view_layout.h"

class VariableColumn {
 public:
  static constexpr int kRowHeight = kVariableRowHeight;

  VariableColumn(HWND parent, int x, int y, int width, const std::vector<UsedVariable>& variables,
                SimulatorModel& model);
  ~VariableColumn();
  VariableColumn(const VariableColumn&) = delete;
  VariableColumn& operator=(const VariableColumn&) = delete;

  // Shows the model's values in every control that is not being edited.
  void show_values();
  // WM_HSCROLL from a trackbar; false when the control is none of ours.
  bool on_scroll(HWND control);
  // WM_COMMAND from an edit box; false when the control is none of ours.
  bool on_command(HWND control, WORD notification);
  // Enter in an edit box: its text becomes the value. Returns a message for
  // the status line when the text is no number.
  std::string apply_edit(HWND control);
  void step(int direction) { rows_.step(direction); }
  void select_next(int direction);
  const UsedVariable* selected() const { return rows_.selected(); }
  bool owns_edit(HWND control) const;

 private:
  struct Controls {
    HWND label, trackbar, edit;
  };
  int row_of(HWND control) const;
  void show_labels();

  VariableRows rows_;
  std::vector<Controls> controls_;  // by row
};

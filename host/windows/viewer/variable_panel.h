// The column of variable rows beside the face: per variable a label (number,
// name, unit, meaning), a trackbar over its range and an edit box that takes
// any number (decimal or 0x hex, applied with Enter). Both write into the
// model at once, so the next frame shows the change. One row is selected:
// the one last touched, or moved to with select_next; the step keys act on it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "model/simulator_model.h"
#include "records/panel_variables.h"
#include "view/view_layout.h"

class VariablePanel {
 public:
  static constexpr int kRowHeight = kPanelRowHeight;

  VariablePanel(HWND parent, int x, int y, int width, std::vector<PanelVariable> variables, SimulatorModel& model);
  ~VariablePanel();
  VariablePanel(const VariablePanel&) = delete;
  VariablePanel& operator=(const VariablePanel&) = delete;

  // Shows the model's values in every control that is not being edited.
  void show_values();
  // WM_HSCROLL from a trackbar; false when the control is none of ours.
  bool on_scroll(HWND control);
  // WM_COMMAND from an edit box; false when the control is none of ours.
  bool on_command(HWND control, WORD notification);
  // Enter in an edit box: its text becomes the value. Returns a message for
  // the status line when the text is no number.
  std::string apply_edit(HWND control);
  // The step keys: the selected variable one step up (+1) or down (-1),
  // held within its range.
  void step(int direction);
  void select_next(int direction);
  const PanelVariable* selected() const;
  bool owns_edit(HWND control) const;

 private:
  struct Row {
    PanelVariable variable;
    HWND label, trackbar, edit;
    std::string shown_text;
    int shown_position = -1;
  };
  int row_of(HWND control) const;
  void select(int row);
  void set_value(Row& row, double value);

  SimulatorModel& model_;
  std::vector<Row> rows_;
  int selected_ = 0;
};

/*
 * Shows simulator variables as rows of a label, a slider and an edit box, and writes the user's
 * changes to the model. The model owns the values; a row remembers only the text and position last
 * shown, so show_values touches just the controls that differ. Slider, edit box and step all
 * change a value through set_value, which voids that memory so that the next show_values refreshes
 * the row. The owner of the parent window passes scroll and command messages in and calls
 * show_values.
 */
#include "variable_panel.h"

#include <commctrl.h>

#include <algorithm>

#include "base/host_error.h"
#include "scenario/scenario.h"
#include "view/viewer_text.h"

namespace {

constexpr int kEditWidth = 90;
constexpr int kLabelHeight = 30;
constexpr int kControlHeight = 22;

HWND make_control(HWND parent, const char* cls, DWORD style, int x, int y, int w, int h) {
  // The controls get no id, so messages are matched to rows by window handle in row_of.
  HWND control = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  // The font is a stock object and need not be deleted.
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

}  // namespace

VariablePanel::VariablePanel(HWND parent, int x, int y, int width, std::vector<PanelVariable> variables,
                             SimulatorModel& model)
    : model_(model) {
  rows_.reserve(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) {
    int top = y + int(i) * kRowHeight;
    Row row{.variable = std::move(variables[i])};
    row.label = make_control(parent, "STATIC", SS_LEFT | SS_NOPREFIX, x, top, width, kLabelHeight);
    // Slider and edit box share the line under the label. For a width of 200 the slider takes 200
    // - 90 - 6 = 104 pixels and the edit box starts at x + 110.
    row.trackbar = make_control(parent, TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, x, top + kLabelHeight,
                                width - kEditWidth - 6, kControlHeight);
    SendMessageA(row.trackbar, TBM_SETRANGEMIN, FALSE, 0);
    SendMessageA(row.trackbar, TBM_SETRANGEMAX, FALSE, slider_positions(row.variable));
    // A page is a tenth of the range but at least 1: 200 positions give 20, and 5 would give 0
    // without the max.
    SendMessageA(row.trackbar, TBM_SETPAGESIZE, 0, std::max(1, slider_positions(row.variable) / 10));
    row.edit = make_control(parent, "EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, x + width - kEditWidth,
                            top + kLabelHeight, kEditWidth, kControlHeight);
    rows_.push_back(std::move(row));
  }
  for (size_t i = 0; i < rows_.size(); ++i)
    SetWindowTextA(rows_[i].label, variable_label(rows_[i].variable, int(i) == selected_).c_str());
  show_values();
}

VariablePanel::~VariablePanel() {
  for (Row& row : rows_) {
    DestroyWindow(row.label);
    DestroyWindow(row.trackbar);
    DestroyWindow(row.edit);
  }
}

void VariablePanel::show_values() {
  HWND focus = GetFocus();
  for (Row& row : rows_) {
    double value = model_.value(row.variable.number);
    std::string text = variable_value_text(row.variable, value);
    // The edit box with the focus is left alone, or the refresh would overwrite what the user is
    // typing.
    if (focus != row.edit && text != row.shown_text) {
      SetWindowTextA(row.edit, text.c_str());
      row.shown_text = text;
    }
    int position = slider_position(row.variable, value);
    // A slider being dragged has both the focus and the mouse capture; moving it then would pull
    // it from under the mouse. With the focus alone it still follows the model.
    if (focus != row.trackbar || GetCapture() != row.trackbar) {
      if (position != row.shown_position) SendMessageA(row.trackbar, TBM_SETPOS, TRUE, position);
      row.shown_position = position;
    }
  }
}

int VariablePanel::row_of(HWND control) const {
  // Labels are not matched: a handle that is no slider or edit box of the panel gives -1.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].trackbar == control || rows_[i].edit == control) return int(i);
  return -1;
}

bool VariablePanel::owns_edit(HWND control) const {
  int i = row_of(control);
  return i >= 0 && rows_[i].edit == control;
}

void VariablePanel::select(int row) {
  // Returns early for the row already selected and for a number outside the rows, so callers may
  // pass what row_of found.
  if (row == selected_ || row < 0 || row >= int(rows_.size())) return;
  int old = selected_;
  selected_ = row;
  if (old < int(rows_.size())) SetWindowTextA(rows_[old].label, variable_label(rows_[old].variable, false).c_str());
  SetWindowTextA(rows_[row].label, variable_label(rows_[row].variable, true).c_str());
}

void VariablePanel::select_next(int direction) {
  if (rows_.empty()) return;
  // Adding the row count keeps the remainder from going negative: with 4 rows, going up from row 0
  // gives (0 - 1 + 4) % 4 = 3.
  select((selected_ + direction + int(rows_.size())) % int(rows_.size()));
}

const PanelVariable* VariablePanel::selected() const {
  // The pointer leads into rows_, which is filled only in the constructor, so it holds as long as
  // the panel does.
  return rows_.empty() ? nullptr : &rows_[selected_].variable;
}

void VariablePanel::set_value(Row& row, double value) {
  model_.set(row.variable.number, value);
  row.shown_text.clear();  // show what the model kept, e.g. an s32's whole part
  // Marks the position as not shown, so that the next show_values sets the slider again.
  row.shown_position = -1;
}

bool VariablePanel::on_scroll(HWND control) {
  int i = row_of(control);
  if (i < 0 || rows_[i].trackbar != control) return false;
  select(i);
  Row& row = rows_[i];
  int position = int(SendMessageA(control, TBM_GETPOS, 0, 0));
  // Written only when the slider has left the position of the model's value. Several values can
  // share a position, and a scroll message without a move would otherwise replace the exact value
  // by the slider's.
  if (position != slider_position(row.variable, model_.value(row.variable.number)))
    set_value(row, slider_value(row.variable, position));
  // Must follow set_value, which resets it to -1: the slider already stands here and needs no
  // message unless the model kept another value.
  row.shown_position = position;
  return true;
}

// Typed text does not reach the model from here, only through apply_edit; on leaving the field,
// text not applied gives way to the model's value at the next show_values.
bool VariablePanel::on_command(HWND control, WORD notification) {
  int i = row_of(control);
  if (i < 0) return false;
  if (notification == EN_SETFOCUS) select(i);
  if (notification == EN_KILLFOCUS) rows_[i].shown_text.clear();  // show the model's value again
  return true;
}

std::string VariablePanel::apply_edit(HWND control) {
  int i = row_of(control);
  if (i < 0 || rows_[i].edit != control) return "";
  char text[128] = {};
  GetWindowTextA(control, text, sizeof text);
  // A text that is no number leaves the model as it was, and the message goes back to the caller.
  // An empty result means that the value was set or that the control is no edit box of the panel.
  try {
    set_value(rows_[i], parse_number(text, rows_[i].variable.name));
  } catch (const HostError& e) {
    return e.what();
  }
  // Selects the whole text, so the next number typed replaces it.
  SendMessageA(control, EM_SETSEL, 0, -1);
  return "";
}

void VariablePanel::step(int direction) {
  if (rows_.empty()) return;
  Row& row = rows_[selected_];
  // Steps from the model's present value and not from the text shown, which may be older or half
  // typed.
  set_value(row, stepped_value(row.variable, model_.value(row.variable.number), direction));
}

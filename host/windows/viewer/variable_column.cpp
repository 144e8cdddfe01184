#include "variable_column.h"

#include <commctrl.h>

#include <algorithm>

#include "view/viewer_text.h"

namespace {

constexpr int kEditWidth = 90;
constexpr int kLabelHeight = 30;
constexpr int kControlHeight = 22;

HWND make_control(HWND parent, const char* cls, DWORD style, int x, int y, int w, int h) {
  HWND control = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

}  // namespace

VariableColumn::VariableColumn(HWND parent, int x, int y, int width, const std::vector<UsedVariable>& variables,
                             SimulatorModel& model)
    : rows_(variables, model) {
  for (size_t i = 0; i < variables.size(); ++i) {
    int top = y + int(i) * kRowHeight;
    Controls row;
    row.label = make_control(parent, "STATIC", SS_LEFT | SS_NOPREFIX, x, top, width, kLabelHeight);
    row.trackbar = make_control(parent, TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, x, top + kLabelHeight,
                                width - kEditWidth - 6, kControlHeight);
    SendMessageA(row.trackbar, TBM_SETRANGEMIN, FALSE, 0);
    SendMessageA(row.trackbar, TBM_SETRANGEMAX, FALSE, slider_positions(variables[i]));
    SendMessageA(row.trackbar, TBM_SETPAGESIZE, 0, std::max(1, slider_positions(variables[i]) / 10));
    row.edit = make_control(parent, "EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, x + width - kEditWidth,
                            top + kLabelHeight, kEditWidth, kControlHeight);
    controls_.push_back(row);
  }
  show_labels();
  show_values();
}

VariableColumn::~VariableColumn() {
  for (const Controls& row : controls_) {
    DestroyWindow(row.label);
    DestroyWindow(row.trackbar);
    DestroyWindow(row.edit);
  }
}

void VariableColumn::show_labels() {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (std::optional<std::string> label = rows_.label_to_show(i)) SetWindowTextA(controls_[i].label, label->c_str());
}

void VariableColumn::show_values() {
  HWND focus = GetFocus();
  for (size_t i = 0; i < controls_.size(); ++i) {
    const Controls& row = controls_[i];
    if (focus != row.edit)
      if (std::optional<std::string> text = rows_.text_to_show(i)) SetWindowTextA(row.edit, text->c_str());
    if (focus != row.trackbar || GetCapture() != row.trackbar)
      if (std::optional<int> position = rows_.position_to_show(i)) SendMessageA(row.trackbar, TBM_SETPOS, TRUE, *position);
  }
}

int VariableColumn::row_of(HWND control) const {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].trackbar == control || controls_[i].edit == control) return int(i);
  return -1;
}

bool VariableColumn::owns_edit(HWND control) const {
  int i = row_of(control);
  return i >= 0 && controls_[i].edit == control;
}

void VariableColumn::select_next(int direction) {
  rows_.select_next(direction);
  show_labels();
}

bool VariableColumn::on_scroll(HWND control) {
  int i = row_of(control);
  if (i < 0 || controls_[i].trackbar != control) return false;
  rows_.slide(i, int(SendMessageA(control, TBM_GETPOS, 0, 0)));
  show_labels();
  return true;
}

bool VariableColumn::on_command(HWND control, WORD notification) {
  int i = row_of(control);
  if (i < 0) return false;
  if (notification == EN_SETFOCUS) rows_.select(i);
  if (notification == EN_KILLFOCUS) rows_.leave_box(i);
  show_labels();
  return true;
}

std::string VariableColumn::apply_edit(HWND control) {
  if (!owns_edit(control)) return "";
  char text[128] = {};
  GetWindowTextA(control, text, sizeof text);
  std::string refused = rows_.apply_text(row_of(control), text);
  if (refused.empty()) SendMessageA(control, EM_SETSEL, 0, -1);
  return refused;
}

#include "view/viewer_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/number_text.h"
#include "model/value_grid.h"
#include "view/cursor_names.h"

std::string face_point_text(int x, int y, int32_t cursor, uint32_t help_id) {
  return "face (" + std::to_string(x) + ", " + std::to_string(y) + ")   cursor " + std::to_string(cursor) + " (" +
         cursor_shape_name(cursor_shape(cursor)) + ")   help id " + (help_id ? hex(help_id) : std::string("none"));
}

std::string gauge_point_text(const std::string& gauge, int x, int y, int32_t cursor, uint32_t help_id) {
  return "gauge " + gauge + ": " + face_point_text(x, y, cursor, help_id);
}

std::string panel_point_text(int x, int y) {
  return "panel (" + std::to_string(x) + ", " + std::to_string(y) + ")   on no gauge";
}

std::string status_line(const std::string& pointer, bool paused, const UsedVariable* selected,
                        const std::string& notice) {
  std::string text = pointer;
  if (paused) text += "   |   PAUSED";
  if (selected) text += "   |   keys act on " + selected->name;
  if (!notice.empty()) text += "   |   " + notice;
  return text;
}

std::string event_line(size_t number, const LoggedEvent& event) {
  return std::to_string(number) + ":  event " + hex(event.id) + "  value " + std::to_string(event.value) +
         (event.known ? "" : "  (not modelled: no effect)");
}

std::string timed_line(int hour, int minute, int second, const std::string& text) {
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", unsigned(hour), unsigned(minute), unsigned(second));
  return std::string(clock) + "  " + text;
}

std::string variable_offer_line(const UsedVariable& v) {
  return "variable " + hex(v.number) + " " + v.name + ", " + number_text(v.low) + " to " + number_text(v.high) +
         " step " + number_text(v.step);
}

std::string variable_label(const UsedVariable& v, bool selected) {
  std::string text = std::string(selected ? "> " : "   ") + hex(v.number) + "  " + v.name;
  std::string range = number_text(v.low) + " to " + number_text(v.high);
  text += "  [" + (v.unit.empty() ? std::string() : v.unit + ", ") + range + "]";
  if (!v.meaning.empty()) text += "\n   " + v.meaning;
  return text;
}

std::string variable_value_text(const UsedVariable& v, double value) {
  if (v.bit_set && value >= 0 && value < 4294967296.0) return hex(uint64_t(value));
  return number_text(value);
}

namespace {
ValueGrid grid_of(const UsedVariable& v) { return {v.low, v.high, v.step}; }
}  // namespace

int slider_positions(const UsedVariable& v) {
  return std::max(1, int(std::min(grid_last_index(grid_of(v)), 2147483647.0)));
}

int slider_position(const UsedVariable& v, double value) {
  if (!std::isfinite(value)) return 0;
  double nearest = std::clamp(grid_index_nearest(grid_of(v), value), 0.0, double(slider_positions(v)));
  return int(nearest);
}

double slider_value(const UsedVariable& v, int position) {
  return std::clamp(grid_point(grid_of(v), position), v.low, v.high);
}

double stepped_value(const UsedVariable& v, double value, int direction) {
  ValueGrid grid = grid_of(v);
  double index = direction > 0 ? grid_index_below(grid, value) + 1 : grid_index_below(grid, value) - 1;
  // A value off the grid steps down to the point below it.
  if (direction < 0 && grid_point(grid, index + 1) < value) index += 1;
  return std::clamp(grid_point(grid, index), v.low, v.high);
}

// The folder goes first, so a dot in a folder's name is not taken for an extension. Only the last
// extension is cut: a.b.dll gives a.b.
std::string module_stem(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string next_picture_name(const std::string& stem, int& saved_count,
                              const std::function<bool(const std::string&)>& exists) {
  std::string name;
  // The count rises before each test, so from 0 the first name tried ends in -1.png, and the next
  // call resumes after the number returned.
  do name = stem + "-" + std::to_string(++saved_count) + ".png";
  while (exists(name));
  return name;
}

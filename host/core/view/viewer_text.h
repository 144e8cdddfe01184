// The viewer's words, as they appear in its window and on standard output
// for the scripts that drive it: the status line, the event log's lines,
// the variable panel's labels and values, and the panel's slider positions
// and steps. The window (host/windows/viewer/) only shows them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/simulator_model.h"
#include "records/used_variables.h"

inline constexpr char kPointerOutsideFace[] = "pointer outside the face";

// The pointer's face point, the mouse area's cursor number with its
// shape's name (cursor_names.h) and help id.
std::string face_point_text(int x, int y, int32_t cursor, uint32_t help_id);
// The same for a gauge of a panel, which it names.
std::string gauge_point_text(const std::string& gauge, int x, int y, int32_t cursor, uint32_t help_id);
// A point of a panel's picture on no gauge.
std::string panel_point_text(int x, int y);

// The status line: the pointer's text, then whether the frames are paused,
// the variable the keys act on (none when null) and the latest notice.
std::string status_line(const std::string& pointer, bool paused, const UsedVariable* selected,
                        const std::string& notice);

// The event log's line for the `number`th event, counted from 1.
std::string event_line(size_t number, const LoggedEvent& event);

// A note in the log: the time of day before the text.
std::string timed_line(int hour, int minute, int second, const std::string& text);

// The line the viewer prints per variable on its panel when it opens.
std::string variable_offer_line(const UsedVariable& v);

// A panel row's label: number, name, unit and range, the meaning on a
// second line; the selected row is marked.
std::string variable_label(const UsedVariable& v, bool selected);
// A value as a panel row's box shows it: a bit set in hex.
std::string variable_value_text(const UsedVariable& v, double value);

// The slider's positions are the points of the variable's grid
// (model/value_grid.h), from 0 to slider_positions(v), at least 1.
int slider_positions(const UsedVariable& v);
// The position nearest `value`, held within the slider; 0 for no number.
int slider_position(const UsedVariable& v, double value);
// The grid's point at a position, as the decimal it stands for.
double slider_value(const UsedVariable& v, int position);
// The grid's next point above `value` (+1) or below it (-1), held within
// the range.
double stepped_value(const UsedVariable& v, double value, int direction);

// The module file's name without its folder and its extension (a leading
// dot is no extension).
std::string module_stem(const std::string& path);
// The name a saved frame gets: <stem>-N.png in the working folder, with N
// counted on from `saved_count` past every name that `exists`.
std::string next_picture_name(const std::string& stem, int& saved_count,
                              const std::function<bool(const std::string&)>& exists);

// What `gaugehost inspect` prints of the simulator model a gauge uses: each
// variable its records name or it looks up, and each event its mouse list
// sends, with what the catalogue says of it and where that was stated
// ("built in" or "FILE:LINE"). Lines end with '\n', indented two spaces
// per level from `indent`.
#pragma once
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "records/mouse_list.h"
#include "records/used_variables.h"

// "0x2D nav_selected_course (built in): f64, 0 to 359 step 1 [degrees]; selected course, ..."
std::string describe_variables_used(const std::vector<UsedVariable>& variables, int indent);
// "0x1007E nav_course_down (built in): step 0x2D -1 wrap; selected course one degree down, ..."
std::string describe_events_sent(const MouseTree& tree, const Catalogue& catalogue, int indent);

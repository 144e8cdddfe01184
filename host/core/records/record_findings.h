// What a gauge's author has most likely got wrong in records that the host
// takes and draws without a complaint: a mouse area or a string's box
// reaching past the face, whose pixels no click or picture ever has, and a
// needle's scale table that does not run one way, so that the needle goes
// back over its dial while its value keeps rising (or two places show one
// value). Run on a validated gauge once it is installed, when the face's
// size and the mouse list are known; `inspect` reports each finding.
//
// An error is a record that cannot be right: an area or a box with no
// pixel on the face, values that turn back, a mark on the needle's pivot or
// two marks half a turn apart.
// A warning may be meant (an area drawn a little past the edge, a needle
// that is made to swing back), and is named so that the author can say so
// (`inspect --allow NAME`).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/mouse_list.h"
#include "records/record_graph.h"

struct RecordFinding {
  bool error;        // else a warning
  std::string name;  // what --allow takes, for a warning; a word for an error
  std::string text;  // the record named first, then what is wrong
};

// The names of the warnings, which --allow takes; host/README.md says what
// each means.
extern const std::vector<std::string> kWarningNames;

// Findings in the order of the records: the elements in drawing order, then
// the mouse list.
std::vector<RecordFinding> find_record_mistakes(const GaugeGraph& gauge, const MouseTree& mouse, int32_t face_width,
                                                int32_t face_height);

// What inspect prints of the findings that `allowed` (warning names) does
// not silence, a line each: "error: TEXT", "warning: TEXT (NAME)". Throws
// HostError for an allowed name that is no warning's.
struct FindingLines {
  std::vector<std::string> lines;
  bool error;  // whether any line is an error
};
FindingLines finding_lines(const std::vector<RecordFinding>& findings, const std::vector<std::string>& allowed);

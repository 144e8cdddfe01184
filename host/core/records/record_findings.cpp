#include "records/record_findings.h"

#include <cmath>
#include <numbers>

#include "base/host_error.h"
#include "base/number_text.h"

const std::vector<std::string> kWarningNames = {"mouse-area-past-face", "string-box-past-face", "scale-turns-back"};

namespace {

struct Box {
  int64_t left, top, right, bottom;  // right and bottom one past the box
};

// Which of the face's edges the box runs past, "the right edge" or "the
// left and bottom edges"; empty when it lies on the face.
std::string edges_passed(const Box& box, int32_t face_width, int32_t face_height) {
  std::vector<const char*> edges;
  if (box.left < 0) edges.push_back("left");
  if (box.top < 0) edges.push_back("top");
  if (box.right > face_width) edges.push_back("right");
  if (box.bottom > face_height) edges.push_back("bottom");
  std::string text;
  for (size_t i = 0; i < edges.size(); ++i) text += (i == 0 ? "" : i + 1 == edges.size() ? " and " : ", ") + std::string(edges[i]);
  if (text.empty()) return text;
  return "the " + text + (edges.size() == 1 ? " edge" : " edges");
}

std::string box_text(const Box& box) {
  return "x " + std::to_string(box.left) + " to " + std::to_string(box.right - 1) + ", y " + std::to_string(box.top) +
         " to " + std::to_string(box.bottom - 1);
}

// A box on the face: an error when none of it lies there, a warning of
// `name` when some of it runs past.
void check_box(std::vector<RecordFinding>& findings, const std::string& what, const char* name, const Box& box,
               int32_t face_width, int32_t face_height) {
  const std::string face = std::to_string(face_width) + " x " + std::to_string(face_height) + " face";
  if (box.right <= box.left || box.bottom <= box.top) {
    findings.push_back({true, "empty", what + " covers no pixel: it is " + std::to_string(box.right - box.left) +
                                           " x " + std::to_string(box.bottom - box.top)});
    return;
  }
  if (box.right <= 0 || box.bottom <= 0 || box.left >= face_width || box.top >= face_height) {
    findings.push_back({true, "off-face", what + " lies wholly off the " + face + " (" + box_text(box) + ")"});
    return;
  }
  std::string edges = edges_passed(box, face_width, face_height);
  if (!edges.empty())
    findings.push_back({false, name, what + " runs past " + edges + " of the " + face + " (" + box_text(box) + ")"});
}

std::string element_text(const ElementHeader* e) {
  std::string text = element_label(e);
  if (e->resource_id != kNoResource) text += " (bitmap " + hex(e->resource_id) + ")";
  return text;
}

// Clockwise on the face (y runs down) from direction a to direction b, in
// degrees from -180 to 180.
double turn_degrees(double ax, double ay, double bx, double by) {
  return std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180.0 / std::numbers::pi;
}

std::string mark_text(const ScalePoint& p, uint32_t i) {
  return "mark " + std::to_string(i) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") value " +
         number_text(p.value);
}

void check_scale(std::vector<RecordFinding>& findings, const NeedleElement& needle) {
  const std::string what = element_text(&needle.header) + " scale table";
  const ScalePoint* marks = needle.scale_table;
  const uint32_t count = needle.scale_count;
  for (uint32_t i = 0; i < count; ++i) {
    if (std::isnan(marks[i].value)) {
      findings.push_back({true, "no-value", what + ": " + mark_text(marks[i], i) + " is no number"});
      return;
    }
    if (marks[i].x == needle.header.position.x && marks[i].y == needle.header.position.y) {
      findings.push_back({true, "on-pivot", what + ": " + mark_text(marks[i], i) +
                                                " lies on the needle's pivot, so it gives no direction"});
      return;
    }
  }
  // The values, one way: each mark's value beyond the last one's.
  for (uint32_t i = 1; i < count; ++i) {
    const bool rising = marks[1].value > marks[0].value;
    const double step = marks[i].value - marks[i - 1].value;
    if (step == 0 || (step > 0) != rising) {
      findings.push_back(
          {true, "values-turn-back",
           what + ": its values do not run one way: " + mark_text(marks[i], i) + " comes after " +
               mark_text(marks[i - 1], i - 1) + (step == 0 ? ", the same value" : rising ? " on a rising table" : " on a falling table")});
      return;
    }
  }
  // The turns, one way: each mark's direction from the pivot turned the
  // same way from the last one's as the first turn goes.
  const double px = needle.header.position.x, py = needle.header.position.y;
  double first_turn = 0;
  uint32_t first_turn_mark = 0;
  for (uint32_t i = 1; i < count; ++i) {
    const double ax = marks[i - 1].x - px, ay = marks[i - 1].y - py, bx = marks[i].x - px, by = marks[i].y - py;
    if (ax * by - ay * bx == 0 && ax * bx + ay * by < 0) {
      findings.push_back({true, "half-turn", what + ": " + mark_text(marks[i - 1], i - 1) + " and " +
                                                 mark_text(marks[i], i) +
                                                 " lie half a turn apart about the pivot, so which way the needle "
                                                 "goes between them is open"});
      return;
    }
    double turn = turn_degrees(ax, ay, bx, by);
    if (turn == 0) continue;
    if (first_turn == 0) {
      first_turn = turn;
      first_turn_mark = i;
      continue;
    }
    if ((turn > 0) != (first_turn > 0)) {
      auto way = [](double degrees) { return degrees > 0 ? " clockwise" : " counter-clockwise"; };
      findings.push_back({false, "scale-turns-back",
                          what + ": the needle turns back: from " + mark_text(marks[i - 1], i - 1) + " to " +
                              mark_text(marks[i], i) + " it turns " + number_text(std::fabs(std::round(turn * 10) / 10)) +
                              " degrees" + way(turn) + ", from mark " + std::to_string(first_turn_mark - 1) +
                              " to mark " + std::to_string(first_turn_mark) + way(first_turn)});
      return;
    }
  }
}

}  // namespace

std::vector<RecordFinding> find_record_mistakes(const GaugeGraph& gauge, const MouseTree& mouse, int32_t face_width,
                                                int32_t face_height) {
  std::vector<RecordFinding> findings;
  for (const ElementNode& node : gauge.elements) {
    const ElementHeader* e = node.element;
    if (e->kind == kNeedleElement) {
      const auto* needle = reinterpret_cast<const NeedleElement*>(e);
      if (needle->scale_table) check_scale(findings, *needle);
    } else if (e->kind == kStringElement) {
      const auto* string = reinterpret_cast<const StringElement*>(e);
      Box box{e->position.x, e->position.y, int64_t{e->position.x} + string->width,
              int64_t{e->position.y} + string->height};
      check_box(findings, element_text(e) + " text box", "string-box-past-face", box, face_width, face_height);
    }
  }
  for (size_t i = 0; i < mouse.nodes.size(); ++i) {
    const MouseNode& node = mouse.nodes[i];
    const MouseArea* area = node.area;
    // The outermost region of no size stands for the face itself.
    if (node.depth == 0 && area->width == 0 && area->height == 0) continue;
    // Named as the list's reader names its entries; the first is a region.
    const MouseArea* first = mouse.nodes[0].area;
    const std::string what = "mouse list at " + hex(reinterpret_cast<uintptr_t>(first)) + ", entry " +
                             std::to_string(area - first) + (area->kind == kMouseRegion ? " (region)" : " (event area)");
    Box box{node.x, node.y, int64_t{node.x} + node.width, int64_t{node.y} + node.height};
    check_box(findings, what, "mouse-area-past-face", box, face_width, face_height);
  }
  return findings;
}

FindingLines finding_lines(const std::vector<RecordFinding>& findings, const std::vector<std::string>& allowed) {
  for (const std::string& name : allowed) {
    bool known = false;
    for (const std::string& warning : kWarningNames) known = known || name == warning;
    if (!known) {
      std::string message = "--allow " + name + ": no warning has that name; the warnings are ";
      for (const std::string& warning : kWarningNames) {
        if (&warning != &kWarningNames.front()) message += ", ";
        message += warning;
      }
      throw HostError(message);
    }
  }
  FindingLines out{{}, false};
  for (const RecordFinding& finding : findings) {
    if (finding.error) {
      out.lines.push_back("error: " + finding.text);
      out.error = true;
      continue;
    }
    bool silenced = false;
    for (const std::string& name : allowed) silenced = silenced || name == finding.name;
    if (!silenced) out.lines.push_back("warning: " + finding.text + " (" + finding.name + ")");
  }
  return out;
}

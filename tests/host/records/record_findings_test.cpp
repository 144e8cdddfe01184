#include "records/record_findings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "base/host_error.h"

namespace {

constexpr int32_t kFaceWidth = 100, kFaceHeight = 80;

MouseArea area(uint32_t kind, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {.kind = kind, .x = x, .y = y, .width = w, .height = h, .cursor = -1};
}
constexpr MouseArea end_region = kMouseEndOfRegionEntry;
constexpr MouseArea end_list = kMouseEndOfListEntry;

// A face with a needle and a string on it, and a mouse list, each as a
// case leaves it: by default every record lies on the face and the needle's
// three marks turn clockwise about its pivot (50, 40) as the value rises.
struct Gauge {
  StaticElement face{.header = {.kind = kStaticElement, .resource_id = 1}};
  NeedleElement needle{.header = {.kind = kNeedleElement, .resource_id = 2, .position = {50, 40}}};
  std::vector<ScalePoint> marks = {{.x = 40, .y = 40, .value = 0}, {.x = 50, .y = 30, .value = 10},
                                   {.x = 60, .y = 40, .value = 20}};
  StringElement string{.header = {.kind = kStringElement, .resource_id = kNoResource, .position = {20, 60}},
                       .width = 60,
                       .height = 20};
  std::vector<MouseArea> mouse = {area(kMouseRegion, 0, 0, 0, 0), area(kMouseEventArea, 0, 0, 100, 80), end_region,
                                  end_list};

  std::vector<RecordFinding> findings() {
    needle.scale_table = marks.data();
    needle.scale_count = static_cast<uint32_t>(marks.size());
    GaugeGraph graph{.header = nullptr, .name = "G", .elements = {}};
    for (ElementHeader* e : {&face.header, &needle.header, &string.header})
      graph.elements.push_back({e, find_element_kind(e->kind), e == &face.header ? -1 : 0, e == &face.header ? 0 : 1});
    auto begin = reinterpret_cast<uintptr_t>(mouse.data());
    ModuleImage image(begin, mouse.size() * sizeof(MouseArea), {{begin, begin + mouse.size() * sizeof(MouseArea), false}});
    return find_record_mistakes(graph, parse_mouse_list(image, mouse.data(), kFaceWidth, kFaceHeight), kFaceWidth,
                                kFaceHeight);
  }
};

struct Case {
  const char* what;
  std::function<void(Gauge&)> spoil;
  bool error;
  const char* name;  // "" when the records are clean
  const char* text;  // what the finding's text holds after its record
};

}  // namespace

TEST(RecordFindings, NameEachMistakeWithItsRecord) {
  const Case cases[] = {
      {"every record on the face, the needle one way", [](Gauge&) {}, false, "", ""},
      {"values falling, turns counter-clockwise, one way",
       [](Gauge& g) { g.marks = {{60, 40, 20}, {50, 30, 10}, {40, 40, 0}}; }, false, "", ""},
      {"an end stop in line with the last mark",
       [](Gauge& g) { g.marks.push_back({.x = 70, .y = 40, .value = 66000}); }, false, "", ""},
      {"a mouse area past the right edge",
       [](Gauge& g) { g.mouse[1] = area(kMouseEventArea, 90, 10, 17, 10); }, false, "mouse-area-past-face",
       "entry 1 (event area) runs past the right edge of the 100 x 80 face (x 90 to 106, y 10 to 19)"},
      {"a mouse region past two edges",
       [](Gauge& g) {
         g.mouse = {area(kMouseRegion, 0, 0, 0, 0), area(kMouseRegion, -2, 75, 10, 10), end_region, end_region, end_list};
       },
       false, "mouse-area-past-face", "entry 1 (region) runs past the left and bottom edges of the 100 x 80 face"},
      {"a mouse area wholly off the face",
       [](Gauge& g) { g.mouse[1] = area(kMouseEventArea, 100, 0, 5, 5); }, true, "off-face",
       "entry 1 (event area) lies wholly off the 100 x 80 face (x 100 to 104, y 0 to 4)"},
      {"a mouse area of no width", [](Gauge& g) { g.mouse[1] = area(kMouseEventArea, 10, 10, 0, 5); }, true, "empty",
       "entry 1 (event area) covers no pixel: it is 0 x 5"},
      {"a string box past the bottom edge", [](Gauge& g) { g.string.height = 21; }, false, "string-box-past-face",
       "text box runs past the bottom edge of the 100 x 80 face (x 20 to 79, y 60 to 80)"},
      {"a string box wholly off the face", [](Gauge& g) { g.string.header.position = {20, 80}; }, true, "off-face",
       "text box lies wholly off the 100 x 80 face"},
      {"scale values that turn back", [](Gauge& g) { g.marks[2].value = 5; }, true, "values-turn-back",
       "its values do not run one way: mark 2 (60, 40) value 5 comes after mark 1 (50, 30) value 10 on a rising table"},
      {"two marks of one value", [](Gauge& g) { g.marks[1].value = 0; }, true, "values-turn-back",
       "mark 1 (50, 30) value 0 comes after mark 0 (40, 40) value 0, the same value"},
      {"a mark that turns the needle back",
       [](Gauge& g) { g.marks.push_back({.x = 50, .y = 30, .value = 30}); }, false, "scale-turns-back",
       "the needle turns back: from mark 2 (60, 40) value 20 to mark 3 (50, 30) value 30 it turns 90 degrees "
       "counter-clockwise, from mark 0 to mark 1 clockwise"},
      {"a mark on the pivot", [](Gauge& g) { g.marks[1] = {.x = 50, .y = 40, .value = 10}; }, true, "on-pivot",
       "mark 1 (50, 40) value 10 lies on the needle's pivot"},
      {"marks half a turn apart", [](Gauge& g) { g.marks = {{40, 40, 0}, {60, 40, 10}}; }, true, "half-turn",
       "mark 0 (40, 40) value 0 and mark 1 (60, 40) value 10 lie half a turn apart about the pivot"},
      {"a mark of no number", [](Gauge& g) { g.marks[1].value = std::nan(""); }, true, "no-value",
       "mark 1 (50, 30) value nan is no number"},
  };
  for (const Case& c : cases) {
    Gauge g;
    c.spoil(g);
    std::vector<RecordFinding> found = g.findings();
    if (std::string(c.name).empty()) {
      EXPECT_TRUE(found.empty()) << c.what << ": expected no finding, got " << found.front().text;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0].error, c.error) << c.what << ": " << found[0].text;
    EXPECT_EQ(found[0].name, c.name) << c.what;
    EXPECT_NE(found[0].text.find(c.text), std::string::npos) << c.what << ": expected \"" << c.text << "\" in \""
                                                             << found[0].text << "\"";
  }
}

TEST(RecordFindings, NameTheRecordItFinds) {
  Gauge g;
  g.string.width = 90;
  g.marks[2].value = 5;
  std::vector<RecordFinding> found = g.findings();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].text.rfind(element_label(&g.needle.header) + " (bitmap 0x2) scale table: ", 0), 0u)
      << found[0].text;
  EXPECT_EQ(found[1].text.rfind(element_label(&g.string.header) + " text box ", 0), 0u) << found[1].text;
}

TEST(RecordFindings, LinesLeaveOutTheWarningsAllowed) {
  std::vector<RecordFinding> findings = {{false, "scale-turns-back", "needle"},
                                         {false, "mouse-area-past-face", "area"},
                                         {true, "off-face", "box"}};
  FindingLines all = finding_lines(findings, {});
  EXPECT_EQ(all.lines, (std::vector<std::string>{"warning: needle (scale-turns-back)",
                                                 "warning: area (mouse-area-past-face)", "error: box"}));
  EXPECT_TRUE(all.error);
  FindingLines allowed = finding_lines({findings[0], findings[1]}, {"scale-turns-back"});
  EXPECT_EQ(allowed.lines, (std::vector<std::string>{"warning: area (mouse-area-past-face)"}));
  EXPECT_FALSE(allowed.error);
  try {
    finding_lines(findings, {"off-face"});
    FAIL() << "an error cannot be allowed";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()),
              "--allow off-face: no warning has that name; the warnings are mouse-area-past-face, "
              "string-box-past-face, scale-turns-back");
  }
}

// host/README.md's table of the warnings, in its section on them, names
// each warning --allow takes, and no other.
TEST(RecordFindings, TheReadmeTablesEveryWarning) {
  std::ifstream in(std::string(GAUGE_SOURCE_DIR) + "/host/README.md");
  ASSERT_TRUE(in) << "cannot read host/README.md";
  std::vector<std::string> tabled;
  bool in_section = false;
  const std::string row = "| `";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) in_section = line == "## Mistakes inspect finds";
    if (in_section && line.rfind(row, 0) == 0)
      tabled.push_back(line.substr(row.size(), line.find('`', row.size()) - row.size()));
  }
  EXPECT_EQ(tabled, kWarningNames);
}

#include "panel/panel_file.h"

#include <algorithm>

#include "base/entry_keys.h"
#include "base/file_paths.h"
#include "base/host_error.h"
#include "base/line_reader.h"
#include "base/number_text.h"
#include "base/text_lines.h"

namespace {

int32_t whole(const LineReader& line, const std::string& word, const std::string& what, int32_t low, int32_t high) {
  return static_cast<int32_t>(line.number_in(word, what, {double(low), double(high), true, false}));
}

// "X,Y" or "R,G,B": `count` whole numbers from `low` to `high`.
std::vector<int32_t> wholes(const LineReader& line, const std::string& word, const std::string& what, size_t count,
                            int32_t low, int32_t high) {
  std::vector<int32_t> numbers;
  for (double v : line.numbers_in(word, what, count, {double(low), double(high), true, false}))
    numbers.push_back(static_cast<int32_t>(v));
  return numbers;
}

// An unquoted word that starts with a digit is the gauge's index; any other
// names its GaugeHeader.
void read_gauge_choice(const LineReader& line, const LineWord& word, const std::string& value, PanelGauge& gauge) {
  bool index = !word.quoted() && !value.empty() && value[0] >= '0' && value[0] <= '9';
  if (index) {
    gauge.index = static_cast<uint32_t>(whole(line, value, "gauge=N", 1, 1024));
  } else {
    if (value.empty()) line.refuse("gauge= needs an index from 1 or the name of a GaugeHeader");
    gauge.header_name = value;
  }
}

void read_panel_line(const LineReader& line, PanelFile& panel, const std::string& base) {
  if (!panel.where.empty()) line.refuse("a second panel line; " + panel.where + " gives the panel's size");
  panel.where = line.where();
  panel.width = whole(line, line.fixed(1, "WIDTH"), "panel WIDTH", 1, kLargestPanelSide);
  panel.height = whole(line, line.fixed(2, "HEIGHT"), "panel HEIGHT", 1, kLargestPanelSide);
  EntryKeys keys(line, 3, {"background"});
  const std::string* background = keys.find("background");
  if (!background) return;
  if (background->empty()) line.refuse("background= needs a colour R,G,B or an image file");
  if (background->find_first_not_of("0123456789, ") == std::string::npos) {
    std::vector<int32_t> rgb = wholes(line, *background, "background R,G,B", 3, 0, 255);
    panel.background = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]);
  } else {
    panel.background_image = resolve_path(*background, base);
    panel.background_as_written = *background;
  }
}

void read_gauge_line(const LineReader& line, PanelFile& panel, const std::string& base) {
  PanelGauge gauge{.where = line.where()};
  gauge.name = line.name(line.fixed(1, "NAME"), "gauge NAME");
  if (const PanelGauge* earlier = panel.find(gauge.name))
    line.refuse("gauge name \"" + gauge.name + "\" is used twice; " + earlier->where + " names it first");
  gauge.module_as_written = line.path(2, "MODULE");
  gauge.module = resolve_path(gauge.module_as_written, base);
  EntryKeys keys(line, 3, {"gauge", "at", "scale"});
  for (size_t i = 3; i < line.words().size(); ++i)
    if (line.words()[i].text.starts_with("gauge="))
      read_gauge_choice(line, line.words()[i], *keys.find("gauge"), gauge);
  if (const std::string* at = keys.find("at")) {
    std::vector<int32_t> xy = wholes(line, *at, "at X,Y", 2, 0, kLargestPanelSide - 1);
    gauge.x = xy[0], gauge.y = xy[1];
  }
  if (const std::string* scale = keys.find("scale")) gauge.scale = whole(line, *scale, "scale", 1, kLargestPanelScale);
  panel.gauges.push_back(std::move(gauge));
}

}  // namespace

bool is_panel_path(const std::string& path) { return path.size() > 6 && path.ends_with(".panel"); }

const PanelGauge* PanelFile::find(const std::string& name) const {
  for (const PanelGauge& g : gauges)
    if (g.name == name) return &g;
  return nullptr;
}

PanelFile parse_panel(const std::string& text, const std::string& file, const std::string& base) {
  PanelFile panel{.file = file};
  TextLines lines(text);
  for (std::string_view content; lines.next(content);) {
    LineReader line(file + ":" + std::to_string(lines.number()), content);
    if (line.words().empty()) continue;
    const LineWord& first = line.words()[0];
    if (first.text == "panel") {
      read_panel_line(line, panel, base);
    } else if (first.text == "catalogue") {
      if (line.words().size() != 2) line.refuse("catalogue takes one FILE");
      panel.catalogues_as_written.push_back(line.path(1, "FILE"));
      panel.catalogues.push_back(resolve_path(panel.catalogues_as_written.back(), base));
      panel.catalogue_wheres.push_back(line.where());
    } else if (first.text == "gauge") {
      read_gauge_line(line, panel, base);
    } else {
      line.refuse("unknown entry \"" + first.text + "\"; a line is a panel, catalogue or gauge entry");
    }
  }
  if (panel.where.empty()) throw HostError(file + ": no panel line gives the panel's size");
  if (panel.gauges.empty()) throw HostError(file + ": no gauge line; a panel shows at least one gauge");
  for (const PanelGauge& g : panel.gauges)
    if (g.x >= panel.width || g.y >= panel.height)
      throw HostError(g.where + ": gauge " + g.name + " is placed at (" + std::to_string(g.x) + ", " +
                      std::to_string(g.y) + "), outside the " + std::to_string(panel.width) + " x " +
                      std::to_string(panel.height) + " panel");
  return panel;
}

PanelFile read_panel_file(const std::string& path) {
  return parse_panel(read_text_file(path, "panel file"), path, folder_of(path));
}

std::vector<std::string> PanelFile::modules() const {
  std::vector<std::string> named;
  for (const PanelGauge& gauge : gauges)
    if (std::find(named.begin(), named.end(), gauge.module) == named.end()) named.push_back(gauge.module);
  return named;
}

std::vector<std::string> PanelFile::files() const {
  std::vector<std::string> read{file};
  read.insert(read.end(), catalogues.begin(), catalogues.end());
  if (!background_image.empty()) read.push_back(background_image);
  return read;
}

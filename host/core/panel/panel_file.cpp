#include "panel/panel_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/entry_keys.h"
#include "base/entry_words.h"
#include "base/file_paths.h"
#include "base/host_error.h"
#include "base/number_text.h"
#include "base/user_text.h"

namespace {

// One line's reader: its words and how it refuses them.
class PanelLine {
 public:
  PanelLine(std::string where, const std::string& line) : where_(std::move(where)), words_(entry_words(line, where_)) {}

  const std::string& where() const { return where_; }
  const std::vector<EntryWord>& words() const { return words_; }
  [[noreturn]] void refuse(const std::string& why) const { throw HostError(where_ + ": " + why); }

  // Word i, which must be given, unquoted.
  const std::string& fixed(size_t i, const char* what) const {
    if (i >= words_.size()) refuse(words_[0].text + " needs its " + what);
    if (words_[i].text.find('=') != std::string::npos) refuse(words_[0].text + " needs its " + what + " before any KEY=VALUE");
    return words_[i].text;
  }

  int32_t whole(const std::string& word, const std::string& what, int32_t low, int32_t high) const {
    double v = parse_number(word, where_ + ": " + what);
    require_in_range(v, {double(low), double(high), true, false}, where_ + ": " + what, word);
    return static_cast<int32_t>(v);
  }

  // "X,Y" or "R,G,B": `count` whole numbers from `low` to `high`.
  std::vector<int32_t> wholes(const std::string& word, const std::string& what, size_t count, int32_t low,
                              int32_t high) const {
    std::vector<int32_t> numbers;
    size_t begin = 0;
    for (;;) {
      size_t comma = word.find(',', begin);
      numbers.push_back(whole(word.substr(begin, comma - begin), what, low, high));
      if (comma == std::string::npos) break;
      begin = comma + 1;
    }
    if (numbers.size() != count)
      refuse(what + " takes " + std::to_string(count) + " numbers separated by commas, got \"" + word + "\"");
    return numbers;
  }

 private:
  std::string where_;
  std::vector<EntryWord> words_;
};

// An unquoted word that starts with a digit is the gauge's index; any other
// names its GaugeHeader.
void read_gauge_choice(const PanelLine& line, const EntryWord& word, const std::string& value, PanelGauge& gauge) {
  bool index = !word.quoted && !value.empty() && value[0] >= '0' && value[0] <= '9';
  if (index) {
    gauge.index = static_cast<uint32_t>(line.whole(value, "gauge=N", 1, 1024));
  } else {
    if (value.empty()) line.refuse("gauge= needs an index from 1 or the name of a GaugeHeader");
    gauge.header_name = value;
  }
}

void read_panel_line(const PanelLine& line, PanelFile& panel, const std::string& base) {
  if (!panel.where.empty()) line.refuse("a second panel line; " + panel.where + " gives the panel's size");
  panel.where = line.where();
  panel.width = line.whole(line.fixed(1, "WIDTH"), "panel WIDTH", 1, kLargestPanelSide);
  panel.height = line.whole(line.fixed(2, "HEIGHT"), "panel HEIGHT", 1, kLargestPanelSide);
  EntryKeys keys(line.where(), line.words(), 3, {"background"});
  const std::string* background = keys.find("background");
  if (!background) return;
  if (background->empty()) line.refuse("background= needs a colour R,G,B or an image file");
  if (background->find_first_not_of("0123456789, ") == std::string::npos) {
    std::vector<int32_t> rgb = line.wholes(*background, "background R,G,B", 3, 0, 255);
    panel.background = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]);
  } else {
    panel.background_image = resolve_path(*background, base);
  }
}

void read_gauge_line(const PanelLine& line, PanelFile& panel, const std::string& base) {
  PanelGauge gauge{.where = line.where()};
  gauge.name = line.fixed(1, "NAME");
  if (!is_entry_name(gauge.name))
    line.refuse("gauge NAME must be letters, digits and _, starting with a letter, got \"" + gauge.name + "\"");
  if (const PanelGauge* earlier = panel.find(gauge.name))
    line.refuse("gauge name \"" + gauge.name + "\" is used twice; " + earlier->where + " names it first");
  gauge.module = resolve_path(line.fixed(2, "MODULE"), base);
  EntryKeys keys(line.where(), line.words(), 3, {"gauge", "at", "scale"});
  for (size_t i = 3; i < line.words().size(); ++i)
    if (line.words()[i].text.starts_with("gauge="))
      read_gauge_choice(line, line.words()[i], *keys.find("gauge"), gauge);
  if (const std::string* at = keys.find("at")) {
    std::vector<int32_t> xy = line.wholes(*at, "at X,Y", 2, 0, kLargestPanelSide - 1);
    gauge.x = xy[0], gauge.y = xy[1];
  }
  if (const std::string* scale = keys.find("scale")) gauge.scale = line.whole(*scale, "scale", 1, kLargestPanelScale);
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
  int number = 0;
  for (size_t begin = text_start(text); begin < text.size();) {
    size_t end = std::min(text.find('\n', begin), text.size());
    std::string content = text.substr(begin, end - begin);
    begin = end + 1;
    ++number;
    if (!content.empty() && content.back() == '\r') content.pop_back();
    PanelLine line(file + ":" + std::to_string(number), content);
    if (line.words().empty()) continue;
    const EntryWord& first = line.words()[0];
    if (first.text == "panel") {
      read_panel_line(line, panel, base);
    } else if (first.text == "catalogue") {
      if (line.words().size() != 2) line.refuse("catalogue takes one FILE");
      panel.catalogues.push_back(resolve_path(line.fixed(1, "FILE"), base));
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
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open the panel file");
  std::stringstream text;
  text << in.rdbuf();
  return parse_panel(text.str(), path, folder_of(path));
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

// Panel files: several gauges side by side on one simulator, one entry per
// line. The format is stated once, in host/README.md (Panels); this reader
// follows it. It reads the text alone: whether a module loads, has the
// gauge named and fits where it is placed is the panel's to check as it
// loads them (panel.h), naming the same lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "image_files/image_limits.h"

// Whether a command's MODULE operand names a panel file: a name ending in
// ".panel".
bool is_panel_path(const std::string& path);

// Panel sizes, places and scales stay within these.
inline constexpr int32_t kLargestPanelSide = kLargestImageSide;
inline constexpr int32_t kLargestPanelScale = 8;

// A `gauge` line: one placement of one gauge of a module.
struct PanelGauge {
  std::string name;    // the panel's own name for it, unique on the panel
  std::string module;  // resolved against the panel file's folder
  std::string module_as_written;  // for messages
  // Which of the module's gauges: a 1-based index, or, when `header_name`
  // is not empty, the one whose GaugeHeader has that name.
  uint32_t index = 1;
  std::string header_name;
  int32_t x = 0, y = 0;  // the face's top left corner on the panel
  int32_t scale = 1;     // each face pixel drawn scale x scale
  std::string where;     // "FILE:LINE", for messages
};

struct PanelFile {
  std::string file;
  int32_t width = 0, height = 0;
  uint32_t background = 0;       // 0x00RRGGBB, when no image is named
  std::string background_image;  // a PNG or BMP file of the panel's size, resolved; or empty
  std::string background_as_written;
  std::string where;             // "FILE:LINE" of the panel line
  std::vector<std::string> catalogues;       // resolved, in file order
  std::vector<std::string> catalogues_as_written;
  std::vector<std::string> catalogue_wheres;  // "FILE:LINE" of each
  std::vector<PanelGauge> gauges;            // in file order: ticked and drawn so

  // The placement of that name, or null.
  const PanelGauge* find(const std::string& name) const;
  // Each module once, in the order the gauge lines first name it.
  std::vector<std::string> modules() const;
  // Every other file a panel is drawn from: this file, its catalogues and
  // its background image.
  std::vector<std::string> files() const;
};

// Throws HostError "FILE:LINE: what is wrong" for the first bad line, and
// "FILE: ..." for a file without its panel line or without a gauge.
PanelFile parse_panel(const std::string& text, const std::string& file, const std::string& base_directory);

// The file read from disk, paths resolved against its folder.
PanelFile read_panel_file(const std::string& path);

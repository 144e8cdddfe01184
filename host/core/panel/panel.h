// A panel on one simulator: the gauges of a panel file (panel_file.h), each
// an installation of one gauge of a module, all reading and writing one
// SimulatorModel, so that an event one gauge sends changes what another
// shows in the next frame.
//
// Loading, in this order, each fault refused at its line of the panel file
// ("FILE:LINE: what is wrong") before any gauge is installed: the
// catalogue files merged over the model, the background image read, every
// module loaded (a module named on several lines loaded once, its records
// shared, with one installation per line), each gauge looked up by index
// or GaugeHeader name and its face fitted on the panel at its scale. Then
// every gauge is installed, in file order, unless the caller drives
// installations of its own.
//
// A frame ticks every gauge in file order (gauge_update, gauge_generate,
// gauge_draw each); compose() then draws the panel's picture
// (panel_picture.h), anew only where a gauge's canvas shows something other
// than at the last compose.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "module/gauge_lifecycle.h"
#include "panel/panel_file.h"
#include "panel/panel_picture.h"

class Panel {
 public:
  // One gauge on the panel.
  struct Gauge {
    const PanelGauge* placement;
    size_t module_number = 0;          // its module's place among every module of the panel, 0-based
    GaugeModule* module = nullptr;     // null while its module is unloaded
    size_t index = 0;                  // 0-based in the module's gauge list
    int32_t face_width = 0, face_height = 0;  // the root bitmap's
    std::unique_ptr<GaugeInstallation> installation;  // null while not installed

    // Whether its box on the panel holds the panel point.
    bool holds(int64_t x, int64_t y) const;
    // The face point under a panel point it holds.
    int32_t face_x(int64_t x) const { return int32_t((x - placement->x) / placement->scale); }
    int32_t face_y(int64_t y) const { return int32_t((y - placement->y) / placement->scale); }
    const std::string& name() const { return placement->name; }
  };

  // The file to load for a module file the panel names, called once per
  // module in the order the file first names them: a copy of it, for a
  // caller that reloads modules (reloading_panel.h).
  using ModulePaths = std::function<std::string(const std::string& module)>;

  // `install` false leaves every gauge's installation null, for a caller
  // that drives installations of its own (soak's cycles). Without
  // `load_from` each module file is loaded as named.
  Panel(ModulePort& port, PanelFile file, SimulatorModel& model, bool install = true,
        const ModulePaths& load_from = nullptr);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  const PanelFile& file() const { return file_; }
  std::vector<Gauge>& gauges() { return gauges_; }
  const std::vector<Gauge>& gauges() const { return gauges_; }
  // Each module loaded, once, in the order the file first names it.
  std::vector<GaugeModule*> modules() const;
  // How many module files the panel names, each once: the numbers of
  // replace_module.
  size_t module_count() const { return modules_.size(); }
  // Module `number` replaced by the module file at `path`: its gauges
  // killed, it unloaded, the new one loaded and each of its gauges looked
  // up, fitted and installed again in file order; the other gauges and the
  // model stay. Throws HostError as the constructor does for the module's
  // lines, and leaves the module and its gauges unloaded.
  void replace_module(size_t number, const std::string& path);
  // The gauge of that name, or null.
  Gauge* find(const std::string& name);
  // The topmost gauge (the last in file order) whose box holds the point,
  // or null.
  Gauge* gauge_at(int64_t x, int64_t y);

  // Frames of every gauge in file order.
  void tick(long frames = 1);
  // Whether every gauge has drawn a frame since it was installed.
  bool drawn() const;
  // The panel's picture of the gauges' last frames: the whole panel the
  // first time, then only the boxes of the gauges whose canvas changed
  // (element_host.h's canvas numbers), or that came or went, since the
  // last compose; the rest stands as it was, the same as a whole compose
  // would draw it.
  const Canvas& compose();
  // The gauges' canvases at their places, in file order, for compose_panel.
  std::vector<PlacedCanvas> placed_canvases() const;
  PanelBackground background() const;
  const std::optional<Bitmap>& background_image() const { return background_image_; }

 private:
  static std::string at_line(const PanelGauge& g, const std::string& why);
  // The gauge's index in its module and its face, fitted on the panel.
  void fit(Gauge& g);
  void install(Gauge& g);
  void unload_module(size_t number);

  ModulePort& port_;
  SimulatorModel& model_;
  PanelFile file_;
  std::optional<Bitmap> background_image_;
  std::vector<std::unique_ptr<GaugeModule>> modules_;  // destroyed after the installations
  std::vector<Gauge> gauges_;
  Canvas canvas_;
  // What each gauge's box showed at the last compose.
  struct Composed {
    const Canvas* canvas = nullptr;
    uint64_t number = 0;
    PanelBox box{};
    bool operator==(const Composed&) const = default;
  };
  std::vector<Composed> composed_;  // empty until the first compose
};

// What a command loads from its MODULE operand: a module's first gauge,
// or every gauge of a panel file (a path whose name ends in ".panel",
// is_panel_path), all on one model; loaded from the files as named, or,
// for the viewer, from copies of each module file that are reloaded as a
// build rewrites it. load_face and face_files are the one place that tells
// a module from a panel; picture, soak, bench, inspect and the viewer ask
// the face what they need of it.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "module/gauge_lifecycle.h"
#include "module_file/reloading_session.h"
#include "panel/panel.h"
#include "panel/reloading_panel.h"

// A gauge under a point of the picture and the point of its face there.
struct PointedGauge {
  ElementHost* host;
  FacePoint at;
  std::string name;  // the panel's name for it; empty for a module's one gauge
};

class LoadedFace {
 public:
  // One gauge shown: its module, its 0-based index in the module's gauge
  // list, its installation (null when the caller drives its own, and both
  // null while its module is not loaded) and its top left corner on the
  // face.
  struct Gauge {
    GaugeModule* module;
    size_t index;
    GaugeInstallation* installation;
    int32_t x, y;
  };

  virtual ~LoadedFace() = default;
  // Every gauge in drawing order: the module's one, or the panel's in file
  // order.
  virtual std::vector<Gauge> gauges() = 0;
  // Each module loaded, once, in loading order.
  virtual std::vector<GaugeModule*> modules() = 0;
  // The name a window's title gives the face: its gauge's (the module
  // file's while none is loaded), or the panel file's.
  virtual std::string name() = 0;
  // A frame of every gauge installed.
  virtual void tick() = 0;
  // Whether the picture is composed from the gauges' faces (a panel's)
  // rather than being the one gauge's face.
  virtual bool composed() const = 0;
  // The picture of the last frames, after a frame while a gauge is
  // installed: the gauge's canvas, or the panel's composed anew.
  virtual const Canvas& picture() = 0;
  // The installed gauge under a point of the picture: a module's gauge
  // under every point, the topmost gauge whose box holds it on a panel;
  // none where no gauge is installed.
  virtual std::optional<PointedGauge> gauge_at(FacePoint at) = 0;
  // The panel it is, or null for a module's gauge: for what only a panel
  // has (its file, its gauges' names).
  virtual Panel* panel() = 0;
  // Every module file as it is now, or one poll of each: a note for each
  // module reloaded or refused; none for a face loaded from the files
  // themselves.
  virtual std::vector<ReloadNote> reload() = 0;
  virtual std::vector<ReloadNote> watch() = 0;
};

// How a face is loaded. `install` false leaves every installation null,
// for a caller that drives installations of its own (soak's cycles);
// `gauges`, when not 0, keeps only a panel's first `gauges` gauges
// (bench's --gauges), and a module's one gauge whatever it is. With
// `copies_of` every module file is loaded from copies of it, its gauges
// installed (module_file/reloading_session.h, reloading_panel.h).
struct FaceLoad {
  bool install = true;
  size_t gauges = 0;
  ReloadingPanel::CopiesOf copies_of = nullptr;
};

// Loads `path` through the port. Throws HostError as GaugeModule, Panel
// and their reloading kin do.
std::unique_ptr<LoadedFace> load_face(ModulePort& port, const std::string& path, SimulatorModel& model,
                                      const FaceLoad& how = {});

// The files a face is drawn from, read without loading a module. Throws
// HostError naming the panel file's line of a fault.
struct FaceFiles {
  std::vector<std::string> modules;  // the module, or each of the panel's once
  std::vector<std::string> files;    // the panel's own files (panel_file.h), or none
  std::string panel;                 // the panel file, or empty
};
FaceFiles face_files(const std::string& path);

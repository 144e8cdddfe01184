// The one driver of a gauge's lifecycle, in two pieces:
//
//   GaugeModule        a module loaded through a module port (module_port.h),
//                      its record graph validated whole, its bitmaps and
//                      text painter, its ImportTable bound to the panel
//                      services;
//                      module_init on open, module_deinit and unloading on
//                      close (and on demand, for soak's cycles)
//   GaugeInstallation  one installation of one of the module's gauges (the
//                      first unless it names another), with its own
//                      ElementHost: install (gauge_install, then
//                      gauge_initialize), frames (gauge_update,
//                      gauge_generate, gauge_draw) and kill (gauge_kill),
//                      each checked for the services the gauge must call
//
// Several installations of one module may be alive at once, as two copies
// of a gauge on a panel are: they share the module's records; the panel
// services are bound to an installation's ElementHost for each of its
// calls. An installation may be installed again after it is killed.
// GaugeSession is the common case: a module with one installation.
//
// Every call into the module goes through the ABI guard, named by the
// record that names the routine.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "module/element_host.h"
#include "module/module_port.h"

class GaugeModule {
 public:
  // Loads, validates and binds, then calls module_init.
  GaugeModule(ModulePort& port, const std::string& path, SimulatorModel& model);
  // module_deinit, unless it was the last call; then unloading.
  ~GaugeModule();
  GaugeModule(const GaugeModule&) = delete;
  GaugeModule& operator=(const GaugeModule&) = delete;

  void module_init();
  void module_deinit();

  const ModuleGraph& graph() const { return graph_; }
  // Gauge i (0-based) of the Linkage's list; the first by default.
  const GaugeGraph& gauge(size_t i = 0) const { return graph_.gauges.at(i); }
  const ModuleFile& file() const { return *file_; }
  BitmapSource& bitmaps() { return file_->bitmaps(); }
  const TextPainter& text_painter() const { return *text_; }
  SimulatorModel& model() { return model_; }
  // Guarded calls into the module so far.
  long calls() const { return calls_; }

 private:
  friend class GaugeInstallation;
  template <typename R, typename... A, typename... P>
  R call(const std::string& what, R(GAUGE_CALL* routine)(A...), P... passed);

  // How messages name the gauge, "GaugeHeader \"NAME\" ", and the guard
  // each callback, "GaugeHeader \"NAME\" gauge_update".
  struct Labels {
    std::string gauge, install, initialize, update, generate, draw, kill;
  };
  static Labels labels_for(const std::string& gauge);

  std::unique_ptr<ModuleFile> file_;
  ModuleGraph graph_;
  std::unique_ptr<TextPainter> text_;
  SimulatorModel& model_;
  std::vector<Labels> labels_;  // one per gauge
  bool initialized_ = false;
  long calls_ = 0;
};

class GaugeInstallation {
 public:
  // An installation of the module's gauge `gauge` (0-based).
  explicit GaugeInstallation(GaugeModule& module, size_t gauge = 0);
  // gauge_kill when still installed.
  ~GaugeInstallation();
  GaugeInstallation(const GaugeInstallation&) = delete;
  GaugeInstallation& operator=(const GaugeInstallation&) = delete;

  // gauge_install, then gauge_initialize.
  void install();
  // Frames of gauge_update, gauge_generate and gauge_draw.
  void tick(long frames = 1);
  // One phase of a frame each, for timing them apart.
  void update();
  void generate();
  void draw();
  void kill();

  bool installed() const { return host_.installed(); }
  // Whether a frame has been drawn since the last install.
  bool drawn() const { return drawn_; }
  ElementHost& host() { return host_; }
  const ElementHost& host() const { return host_; }

 private:
  GaugeModule& module_;
  const GaugeModule::Labels& labels_;
  GaugeHeader* header_;
  ElementHost host_;
  bool drawn_ = false;
};

class GaugeSession {
 public:
  // Loads the module and installs its gauge once.
  GaugeSession(ModulePort& port, const std::string& path, SimulatorModel& model)
      : module_(port, path, model), installation_(module_) {
    installation_.install();
  }

  void tick() { installation_.tick(); }
  ElementHost& host() { return installation_.host(); }
  GaugeInstallation& installation() { return installation_; }
  GaugeModule& module() { return module_; }
  const ModuleGraph& graph() const { return module_.graph(); }

 private:
  GaugeModule module_;
  GaugeInstallation installation_;
};

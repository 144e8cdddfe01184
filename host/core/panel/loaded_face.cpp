#include "panel/loaded_face.h"

#include <utility>

#include "panel/panel_file.h"

namespace {

// A module's gauge, installed on `installation`, shown alone.
std::vector<LoadedFace::Gauge> module_gauges(GaugeModule* module, GaugeInstallation* installation) {
  return {{module, 0, installation, 0, 0}};
}

std::optional<PointedGauge> module_gauge_at(GaugeInstallation* installation, FacePoint at) {
  if (!installation) return std::nullopt;
  return PointedGauge{.host = &installation->host(), .at = at, .name = {}};
}

std::vector<LoadedFace::Gauge> panel_gauges(Panel& panel) {
  std::vector<LoadedFace::Gauge> shown;
  for (Panel::Gauge& g : panel.gauges())
    shown.push_back({g.module, g.index, g.installation.get(), g.placement->x, g.placement->y});
  return shown;
}

std::optional<PointedGauge> panel_gauge_at(Panel& panel, FacePoint at) {
  Panel::Gauge* g = panel.gauge_at(at.x, at.y);
  if (!g || !g->installation) return std::nullopt;
  return PointedGauge{.host = &g->installation->host(), .at = {g->face_x(at.x), g->face_y(at.y)}, .name = g->name()};
}

class ModuleFace : public LoadedFace {
 public:
  ModuleFace(ModulePort& port, const std::string& path, SimulatorModel& model, bool install) : module_(port, path, model) {
    if (!install) return;
    installation_ = std::make_unique<GaugeInstallation>(module_);
    installation_->install();
  }
  std::vector<Gauge> gauges() override { return module_gauges(&module_, installation_.get()); }
  std::vector<GaugeModule*> modules() override { return {&module_}; }
  std::string name() override { return module_.gauge().name; }
  void tick() override {
    if (installation_) installation_->tick();
  }
  bool composed() const override { return false; }
  const Canvas& picture() override { return *installation_->host().canvas(); }
  std::optional<PointedGauge> gauge_at(FacePoint at) override { return module_gauge_at(installation_.get(), at); }
  Panel* panel() override { return nullptr; }
  std::vector<ReloadNote> reload() override { return {}; }
  std::vector<ReloadNote> watch() override { return {}; }

 private:
  GaugeModule module_;
  std::unique_ptr<GaugeInstallation> installation_;
};

// A module's gauge loaded from copies of its file (ReloadingSession).
class ReloadingModuleFace : public LoadedFace {
 public:
  ReloadingModuleFace(ModulePort& port, std::unique_ptr<ModuleCopySource> copies, SimulatorModel& model)
      : copies_(std::move(copies)), reloading_(port, *copies_, model) {}
  std::vector<Gauge> gauges() override {
    GaugeSession* shown = reloading_.session();
    return shown ? module_gauges(&shown->module(), &shown->installation()) : module_gauges(nullptr, nullptr);
  }
  std::vector<GaugeModule*> modules() override {
    GaugeSession* shown = reloading_.session();
    return shown ? std::vector<GaugeModule*>{&shown->module()} : std::vector<GaugeModule*>{};
  }
  std::string name() override {
    GaugeSession* shown = reloading_.session();
    return shown ? shown->graph().gauges[0].name : copies_->original();
  }
  void tick() override {
    if (GaugeSession* shown = reloading_.session()) shown->tick();
  }
  bool composed() const override { return false; }
  const Canvas& picture() override { return *reloading_.session()->host().canvas(); }
  std::optional<PointedGauge> gauge_at(FacePoint at) override {
    GaugeSession* shown = reloading_.session();
    return module_gauge_at(shown ? &shown->installation() : nullptr, at);
  }
  Panel* panel() override { return nullptr; }
  std::vector<ReloadNote> reload() override { return {reloading_.reload()}; }
  std::vector<ReloadNote> watch() override {
    std::optional<ReloadNote> note = reloading_.watch();
    if (!note) return {};
    return {std::move(*note)};
  }

 private:
  std::unique_ptr<ModuleCopySource> copies_;  // outlives the module loaded from it
  ReloadingSession reloading_;
};

class PanelFace : public LoadedFace {
 public:
  PanelFace(ModulePort& port, const std::string& path, PanelFile file, SimulatorModel& model, bool install)
      : path_(path), panel_(port, std::move(file), model, install) {}
  std::vector<Gauge> gauges() override { return panel_gauges(panel_); }
  std::vector<GaugeModule*> modules() override { return panel_.modules(); }
  std::string name() override { return path_; }
  void tick() override { panel_.tick(); }
  bool composed() const override { return true; }
  const Canvas& picture() override { return panel_.compose(); }
  std::optional<PointedGauge> gauge_at(FacePoint at) override { return panel_gauge_at(panel_, at); }
  Panel* panel() override { return &panel_; }
  std::vector<ReloadNote> reload() override { return {}; }
  std::vector<ReloadNote> watch() override { return {}; }

 private:
  std::string path_;
  Panel panel_;
};

// A panel whose modules are loaded from copies of their files
// (ReloadingPanel).
class ReloadingPanelFace : public LoadedFace {
 public:
  ReloadingPanelFace(ModulePort& port, const std::string& path, PanelFile file, SimulatorModel& model,
                     const ReloadingPanel::CopiesOf& copies_of)
      : path_(path), reloading_(port, std::move(file), model, copies_of) {}
  std::vector<Gauge> gauges() override { return panel_gauges(reloading_.panel()); }
  std::vector<GaugeModule*> modules() override { return reloading_.panel().modules(); }
  std::string name() override { return path_; }
  void tick() override { reloading_.panel().tick(); }
  bool composed() const override { return true; }
  const Canvas& picture() override { return reloading_.panel().compose(); }
  std::optional<PointedGauge> gauge_at(FacePoint at) override { return panel_gauge_at(reloading_.panel(), at); }
  Panel* panel() override { return &reloading_.panel(); }
  std::vector<ReloadNote> reload() override { return reloading_.reload(); }
  std::vector<ReloadNote> watch() override { return reloading_.watch(); }

 private:
  std::string path_;
  ReloadingPanel reloading_;
};

}  // namespace

std::unique_ptr<LoadedFace> load_face(ModulePort& port, const std::string& path, SimulatorModel& model,
                                      const FaceLoad& how) {
  if (!is_panel_path(path)) {
    if (how.copies_of) return std::make_unique<ReloadingModuleFace>(port, how.copies_of(path), model);
    return std::make_unique<ModuleFace>(port, path, model, how.install);
  }
  PanelFile file = read_panel_file(path);
  if (how.gauges != 0 && how.gauges < file.gauges.size()) file.gauges.resize(how.gauges);
  if (how.copies_of) return std::make_unique<ReloadingPanelFace>(port, path, std::move(file), model, how.copies_of);
  return std::make_unique<PanelFace>(port, path, std::move(file), model, how.install);
}

FaceFiles face_files(const std::string& path) {
  if (!is_panel_path(path)) return {.modules = {path}, .files = {}, .panel = {}};
  PanelFile panel = read_panel_file(path);
  return {.modules = panel.modules(), .files = panel.files(), .panel = path};
}

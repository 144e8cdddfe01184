#include "panel/loaded_face.h"

#include <utility>

#include "panel/panel_file.h"

namespace {

class ModuleFace : public LoadedFace {
 public:
  ModuleFace(ModulePort& port, const std::string& path, SimulatorModel& model, bool install) : module_(port, path, model) {
    if (!install) return;
    installation_ = std::make_unique<GaugeInstallation>(module_);
    installation_->install();
  }
  std::vector<Gauge> gauges() override { return {{&module_, 0, installation_.get(), 0, 0}}; }
  std::vector<GaugeModule*> modules() override { return {&module_}; }
  void tick() override {
    if (installation_) installation_->tick();
  }
  bool composed() const override { return false; }
  const Canvas& picture() override { return *installation_->host().canvas(); }
  Panel* panel() override { return nullptr; }

 private:
  GaugeModule module_;
  std::unique_ptr<GaugeInstallation> installation_;
};

class PanelFace : public LoadedFace {
 public:
  PanelFace(ModulePort& port, PanelFile file, SimulatorModel& model, bool install)
      : panel_(port, std::move(file), model, install) {}
  std::vector<Gauge> gauges() override {
    std::vector<Gauge> shown;
    for (Panel::Gauge& g : panel_.gauges())
      shown.push_back({g.module, g.index, g.installation.get(), g.placement->x, g.placement->y});
    return shown;
  }
  std::vector<GaugeModule*> modules() override { return panel_.modules(); }
  void tick() override { panel_.tick(); }
  bool composed() const override { return true; }
  const Canvas& picture() override { return panel_.compose(); }
  Panel* panel() override { return &panel_; }

 private:
  Panel panel_;
};

}  // namespace

std::unique_ptr<LoadedFace> load_face(ModulePort& port, const std::string& path, SimulatorModel& model, FaceLoad how) {
  if (!is_panel_path(path)) return std::make_unique<ModuleFace>(port, path, model, how.install);
  PanelFile file = read_panel_file(path);
  if (how.gauges != 0 && how.gauges < file.gauges.size()) file.gauges.resize(how.gauges);
  return std::make_unique<PanelFace>(port, std::move(file), model, how.install);
}

FaceFiles face_files(const std::string& path) {
  if (!is_panel_path(path)) return {.modules = {path}, .files = {}, .panel = {}};
  PanelFile panel = read_panel_file(path);
  return {.modules = panel.modules(), .files = panel.files(), .panel = path};
}

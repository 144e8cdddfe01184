#include "view/viewed_gauge.h"

#include "view/viewer_text.h"

ViewedGauge::ViewedGauge(ModulePort& port, std::unique_ptr<ModuleCopySource> copies, SimulatorModel& model)
    : copies_(std::move(copies)), reloading_(port, *copies_, model) {}

std::string ViewedGauge::title() {
  GaugeSession* shown = reloading_.session();
  return shown ? shown->graph().gauges[0].name : copies_->original();
}

std::vector<UsedVariable> ViewedGauge::variables(const Catalogue& catalogue) {
  GaugeSession* shown = reloading_.session();
  return shown ? offered_variables(shown->host(), catalogue) : std::vector<UsedVariable>{};
}

void ViewedGauge::tick() {
  if (GaugeSession* shown = reloading_.session()) shown->tick();
}

const Canvas* ViewedGauge::picture() {
  GaugeSession* shown = reloading_.session();
  return shown ? shown->host().canvas() : nullptr;
}

std::optional<PointedGauge> ViewedGauge::gauge_at(FacePoint at) {
  GaugeSession* shown = reloading_.session();
  if (!shown) return std::nullopt;
  return PointedGauge{.host = &shown->host(), .at = at};
}

std::string ViewedGauge::nothing_at(FacePoint) { return kPointerOutsideFace; }

std::vector<ReloadNote> ViewedGauge::watch() {
  std::optional<ReloadNote> note = reloading_.watch();
  if (!note) return {};
  return {std::move(*note)};
}

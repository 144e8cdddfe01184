#include "view/viewed_panel.h"

#include <algorithm>

#include "view/viewer_text.h"

ViewedPanel::ViewedPanel(ModulePort& port, const std::string& path, const ReloadingPanel::CopiesOf& copies_of,
                         SimulatorModel& model)
    : title_(path), reloading_(port, read_panel_file(path), model, copies_of) {}

bool ViewedPanel::loaded() {
  const std::vector<Panel::Gauge>& gauges = reloading_.panel().gauges();
  return std::any_of(gauges.begin(), gauges.end(), [](const Panel::Gauge& g) { return bool(g.installation); });
}

std::vector<UsedVariable> ViewedPanel::variables(const Catalogue& catalogue) {
  std::vector<UsedVariable> all;
  for (const Panel::Gauge& g : reloading_.panel().gauges()) {
    if (!g.installation) continue;
    for (UsedVariable& v : offered_variables(g.installation->host(), catalogue))
      if (std::none_of(all.begin(), all.end(), [&](const UsedVariable& o) { return o.number == v.number; }))
        all.push_back(std::move(v));
  }
  return all;
}

void ViewedPanel::tick() {
  reloading_.panel().tick();
  composed_ = &reloading_.panel().compose();
}

std::optional<PointedGauge> ViewedPanel::gauge_at(FacePoint at) {
  Panel::Gauge* g = reloading_.panel().gauge_at(at.x, at.y);
  if (!g || !g->installation) return std::nullopt;
  return PointedGauge{.host = &g->installation->host(), .at = {g->face_x(at.x), g->face_y(at.y)}, .name = g->name()};
}

std::string ViewedPanel::nothing_at(FacePoint at) { return panel_point_text(at.x, at.y); }

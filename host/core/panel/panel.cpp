#include "panel/panel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/file_paths.h"
#include "base/host_error.h"
#include "drawing/image_file.h"
#include "model/catalogue_file.h"

namespace {

// One key per module file however a line names it, so that the same file
// named twice is loaded once.
std::string module_key(const std::string& path) {
  std::error_code error;
  std::filesystem::path whole = std::filesystem::weakly_canonical(path, error);
  return error ? path : whole.generic_string();
}

// The 0-based index of the gauge a line names in the module's list.
size_t gauge_index(const PanelGauge& g, const GaugeModule& module) {
  const std::vector<GaugeGraph>& gauges = module.graph().gauges;
  if (!g.header_name.empty()) {
    for (size_t i = 0; i < gauges.size(); ++i)
      if (gauges[i].name == g.header_name) return i;
    std::string names;
    for (const GaugeGraph& gauge : gauges) names += (names.empty() ? "\"" : ", \"") + gauge.name + "\"";
    throw HostError(g.where + ": " + g.module_as_written + " has no gauge named \"" + g.header_name + "\"; its gauges are " + names);
  }
  if (g.index > gauges.size())
    throw HostError(g.where + ": gauge=" + std::to_string(g.index) + ", but " + g.module_as_written + " lists " +
                    std::to_string(gauges.size()) + " gauge(s)");
  return g.index - 1;
}

}  // namespace

bool Panel::Gauge::holds(int64_t x, int64_t y) const {
  return x >= placement->x && y >= placement->y && x < placement->x + int64_t(face_width) * placement->scale &&
         y < placement->y + int64_t(face_height) * placement->scale;
}

Panel::Panel(ModulePort& port, PanelFile file, SimulatorModel& model, bool install, const ModulePaths& load_from)
    : port_(port), model_(model), file_(std::move(file)), canvas_(file_.width, file_.height) {
  for (size_t i = 0; i < file_.catalogues.size(); ++i) {
    const std::string& path = file_.catalogues[i];
    if (!std::ifstream(path))
      throw HostError(file_.catalogue_wheres[i] + ": cannot open the catalogue file " + file_.catalogues_as_written[i]);
    model.add_catalogue(read_catalogue_file(path));
  }
  if (!file_.background_image.empty()) {
    try {
      background_image_ = read_image_file(file_.background_image);
    } catch (const HostError& e) {
      throw HostError(file_.where + ": background " +
                      as_written(e.what(), file_.background_image, file_.background_as_written));
    }
    if (background_image_->width != file_.width || background_image_->height != file_.height)
      throw HostError(file_.where + ": the background image is " + std::to_string(background_image_->width) + " x " +
                      std::to_string(background_image_->height) + "; the panel is " + std::to_string(file_.width) +
                      " x " + std::to_string(file_.height));
  }
  std::map<std::string, size_t> loaded;  // module_number by module_key
  for (const PanelGauge& g : file_.gauges) {
    Gauge& gauge = gauges_.emplace_back(Gauge{.placement = &g});
    try {
      auto [slot, first] = loaded.try_emplace(module_key(g.module), modules_.size());
      if (first)
        modules_.push_back(std::make_unique<GaugeModule>(port, load_from ? load_from(g.module) : g.module, model));
      gauge.module_number = slot->second;
      fit(gauge);
    } catch (const HostError& e) {
      throw HostError(at_line(g, as_written(e.what(), g.module, g.module_as_written)));
    }
  }
  if (!install) return;
  for (Gauge& g : gauges_) this->install(g);
}

std::string Panel::at_line(const PanelGauge& g, const std::string& why) {
  return why.starts_with(g.where + ": ") ? why : g.where + ": " + why;
}

void Panel::fit(Gauge& g) {
  const PanelGauge& p = *g.placement;
  GaugeModule* module = modules_.at(g.module_number).get();
  size_t index = gauge_index(p, *module);
  Bitmap face = module->bitmaps().load(module->gauge(index).root()->header.resource_id);
  if (p.x + int64_t(face.width) * p.scale > file_.width || p.y + int64_t(face.height) * p.scale > file_.height)
    throw HostError(p.where + ": gauge " + p.name + "'s " + std::to_string(face.width) + " x " +
                    std::to_string(face.height) + " face at scale " + std::to_string(p.scale) + ", placed at (" +
                    std::to_string(p.x) + ", " + std::to_string(p.y) + "), does not fit on the " +
                    std::to_string(file_.width) + " x " + std::to_string(file_.height) + " panel");
  g.module = module, g.index = index, g.face_width = face.width, g.face_height = face.height;
}

void Panel::install(Gauge& g) {
  g.installation = std::make_unique<GaugeInstallation>(*g.module, g.index);
  try {
    g.installation->install();
  } catch (const HostError& e) {
    throw HostError(g.placement->where + ": gauge " + g.name() + ": " + e.what());
  }
}

void Panel::unload_module(size_t number) {
  for (Gauge& g : gauges_)
    if (g.module_number == number) g.installation.reset(), g.module = nullptr;  // gauge_kill
  modules_.at(number).reset();  // module_deinit, unload
}

void Panel::replace_module(size_t number, const std::string& path) {
  unload_module(number);
  try {
    modules_[number] = std::make_unique<GaugeModule>(port_, path, model_);
    std::vector<Gauge*> its;
    for (Gauge& g : gauges_)
      if (g.module_number == number) its.push_back(&g);
    for (Gauge* g : its) {
      try {
        fit(*g);
      } catch (const HostError& e) {
        throw HostError(at_line(*g->placement, e.what()));
      }
    }
    for (Gauge* g : its) install(*g);
  } catch (...) {
    unload_module(number);
    throw;
  }
}

std::vector<GaugeModule*> Panel::modules() const {
  std::vector<GaugeModule*> modules;
  for (const auto& m : modules_)
    if (m) modules.push_back(m.get());
  return modules;
}

Panel::Gauge* Panel::find(const std::string& name) {
  for (Gauge& g : gauges_)
    if (g.name() == name) return &g;
  return nullptr;
}

Panel::Gauge* Panel::gauge_at(int64_t x, int64_t y) {
  for (auto it = gauges_.rbegin(); it != gauges_.rend(); ++it)
    if (it->holds(x, y)) return &*it;
  return nullptr;
}

void Panel::tick(long frames) {
  for (long f = 0; f < frames; ++f)
    for (Gauge& g : gauges_)
      if (g.installation) g.installation->tick();
}

bool Panel::drawn() const {
  for (const Gauge& g : gauges_)
    if (!g.installation || !g.installation->installed() || !g.installation->drawn()) return false;
  return true;
}

std::vector<PlacedCanvas> Panel::placed_canvases() const {
  std::vector<PlacedCanvas> placed;
  placed.reserve(gauges_.size());
  for (const Gauge& g : gauges_)
    if (const Canvas* canvas = g.installation ? g.installation->host().canvas() : nullptr)
      placed.push_back({canvas, g.placement->x, g.placement->y, g.placement->scale});
  return placed;
}

PanelBackground Panel::background() const {
  return {background_image_ ? &*background_image_ : nullptr, file_.background};
}

const Canvas& Panel::compose() {
  // What each gauge's box shows now.
  std::vector<Composed> now(gauges_.size());
  for (size_t i = 0; i < gauges_.size(); ++i) {
    const Gauge& g = gauges_[i];
    const Canvas* canvas = g.installation ? g.installation->host().canvas() : nullptr;
    if (!canvas) continue;
    const PanelGauge& p = *g.placement;
    now[i] = {canvas, g.installation->host().canvas_number(),
              {p.x, p.y, int32_t(std::min<int64_t>(p.x + int64_t(canvas->width) * p.scale, file_.width)),
               int32_t(std::min<int64_t>(p.y + int64_t(canvas->height) * p.scale, file_.height))}};
  }
  std::vector<PanelBox> changed;
  if (composed_.size() != now.size()) {
    changed.push_back({0, 0, file_.width, file_.height});
  } else {
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] == composed_[i]) continue;
      // Where it was (now beneath what lies there) and where it is.
      if (composed_[i].canvas) changed.push_back(composed_[i].box);
      if (now[i].canvas && !(composed_[i].canvas && now[i].box == composed_[i].box)) changed.push_back(now[i].box);
    }
  }
  composed_ = std::move(now);
  if (changed.empty()) return canvas_;
  // The changed boxes overlap each other and the gauges around them: each
  // pixel is composed once, in runs of the tiles they touch, row by row.
  constexpr int32_t kTile = 32;
  const int32_t across = (file_.width + kTile - 1) / kTile, down = (file_.height + kTile - 1) / kTile;
  std::vector<uint8_t> touched(size_t(across) * size_t(down));
  for (const PanelBox& b : changed)
    for (int32_t ty = b.y0 / kTile; ty < (b.y1 + kTile - 1) / kTile && ty < down; ++ty)
      for (int32_t tx = b.x0 / kTile; tx < (b.x1 + kTile - 1) / kTile && tx < across; ++tx)
        touched[size_t(ty) * across + tx] = 1;
  const std::vector<PlacedCanvas> placed = placed_canvases();
  for (int32_t ty = 0; ty < down; ++ty)
    for (int32_t tx = 0; tx < across;) {
      if (!touched[size_t(ty) * across + tx]) {
        ++tx;
        continue;
      }
      int32_t end = tx;
      while (end < across && touched[size_t(ty) * across + end]) ++end;
      compose_panel_box(canvas_, background(), placed, {tx * kTile, ty * kTile, end * kTile, (ty + 1) * kTile});
      tx = end;
    }
  return canvas_;
}

#include "view/viewer.h"

#include <algorithm>

#include "base/host_error.h"
#include "drawing/png_file.h"
#include "view/face_point.h"

namespace {

// The variables an installed gauge offers: those its records name, then
// those it looked up and those its mouse list's events act on
// (records/used_variables.h).
std::vector<UsedVariable> offered_variables(const ElementHost& host, const Catalogue& catalogue) {
  const std::optional<MouseTree>& mouse = host.mouse_tree();
  auto also_used = variables_looked_up_or_acted_on(host.looked_up_variables(), mouse ? &*mouse : nullptr, catalogue);
  return used_variables(host.gauge(), also_used, catalogue);
}

}  // namespace

Viewer::Viewer(ModulePort& port, const std::string& path, const CopiesOf& copies_of, Catalogue catalogue, int scale)
    : path_(path), scale_(scale), model_(std::move(catalogue)) {
  shown_ = load_face(port, path, model_, {.copies_of = copies_of});
}

bool Viewer::loaded() {
  if (!shown_) return false;
  std::vector<LoadedFace::Gauge> gauges = shown_->gauges();
  return std::any_of(gauges.begin(), gauges.end(), [](const LoadedFace::Gauge& g) { return g.installation; });
}

std::vector<UsedVariable> Viewer::lay_out() {
  const Canvas* canvas = loaded() && drawn_ ? &shown_->picture() : nullptr;
  face_width_ = canvas ? canvas->width : 1;
  face_height_ = canvas ? canvas->height : 1;
  if (!loaded()) return {};
  // Each variable once, in the gauges' order.
  std::vector<UsedVariable> all;
  for (const LoadedFace::Gauge& g : shown_->gauges()) {
    if (!g.installation) continue;
    for (UsedVariable& v : offered_variables(g.installation->host(), model_.catalogue()))
      if (std::none_of(all.begin(), all.end(), [&](const UsedVariable& o) { return o.number == v.number; }))
        all.push_back(std::move(v));
  }
  return all;
}

bool Viewer::frame() {
  if (!loaded() || paused_) return false;
  shown_->tick();
  drawn_ = true;
  return true;
}

const Canvas* Viewer::face() {
  const Canvas* canvas = loaded() && drawn_ ? &shown_->picture() : nullptr;
  return canvas && canvas->width == face_width_ && canvas->height == face_height_ ? canvas : nullptr;
}

std::optional<PointedGauge> Viewer::gauge_at(int x, int y) {
  std::optional<FacePoint> at = face_point(x, y, scale_, face_width_, face_height_);
  if (!shown_ || !at) return std::nullopt;
  return shown_->gauge_at(*at);
}

std::optional<int32_t> Viewer::point_at(int x, int y) {
  std::optional<FacePoint> at = face_point(x, y, scale_, face_width_, face_height_);
  if (!shown_ || !at) {
    pointer_left();
    return std::nullopt;
  }
  std::optional<PointedGauge> pointed = shown_->gauge_at(*at);
  if (!pointed) {
    pointer_text_ = shown_->composed() ? panel_point_text(at->x, at->y) : kPointerOutsideFace;
    return std::nullopt;
  }
  PointerInfo info = pointed->host->pointer_at(pointed->at.x, pointed->at.y);
  pointer_text_ = pointed->name.empty()
                      ? face_point_text(pointed->at.x, pointed->at.y, info.cursor, info.help_id)
                      : gauge_point_text(pointed->name, pointed->at.x, pointed->at.y, info.cursor, info.help_id);
  return info.cursor;
}

void Viewer::click(int x, int y) {
  if (std::optional<PointedGauge> pointed = gauge_at(x, y)) pointed->host->click(pointed->at.x, pointed->at.y);
}

std::vector<std::string> Viewer::new_event_lines() {
  std::vector<std::string> lines;
  const auto& events = model_.events();
  for (; events_shown_ < events.size(); ++events_shown_)
    lines.push_back(event_line(events_shown_ + 1, events[events_shown_]));
  return lines;
}

std::vector<ReloadNote> Viewer::reloaded(std::vector<ReloadNote> notes) {
  std::string said;
  for (const ReloadNote& note : notes) {
    if (note.replaced) drawn_ = false;
    said += (said.empty() ? "" : "   |   ") + note.text;
  }
  if (!notes.empty()) notice_ = said;
  return notes;
}

void Viewer::save_frame(const std::function<bool(const std::string&)>& exists) {
  const Canvas* shown = loaded() && drawn_ ? &shown_->picture() : nullptr;
  if (!shown) {
    notice_ = "no frame to save";
    return;
  }
  std::string name = next_picture_name(module_stem(path_), saved_count_, exists);
  try {
    write_png(*shown, name, scale_);
    notice_ = "saved " + name;
  } catch (const HostError& e) {
    notice_ = e.what();
  }
}

std::string Viewer::status(const UsedVariable* selected) const {
  return status_line(pointer_text_, paused_, selected, notice_);
}

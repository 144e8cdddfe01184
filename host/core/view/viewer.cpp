#include "view/viewer.h"

#include "base/host_error.h"
#include "drawing/png_file.h"
#include "view/face_point.h"

Viewer::Viewer(ModulePort& port, ModuleCopySource& copies, Catalogue catalogue, int scale)
    : path_(copies.original()), scale_(scale), model_(std::move(catalogue)) {
  reloading_ = std::make_unique<ReloadingSession>(port, copies, model_);
}

std::vector<PanelVariable> Viewer::lay_out() {
  GaugeSession* shown = session();
  const Canvas* canvas = shown ? shown->host().canvas() : nullptr;
  face_width_ = canvas ? canvas->width : 1;
  face_height_ = canvas ? canvas->height : 1;
  if (!shown) return {};
  const ElementHost& host = shown->host();
  const std::optional<MouseTree>& mouse = host.mouse_tree();
  auto also_used =
      variables_looked_up_or_acted_on(host.looked_up_variables(), mouse ? &*mouse : nullptr, model_.catalogue());
  return panel_variables(host.gauge(), also_used, model_.catalogue());
}

bool Viewer::frame() {
  GaugeSession* shown = session();
  if (!shown || paused_) return false;
  shown->tick();
  drawn_ = true;
  return true;
}

const Canvas* Viewer::face() {
  GaugeSession* shown = session();
  const Canvas* canvas = shown && drawn_ ? shown->host().canvas() : nullptr;
  return canvas && canvas->width == face_width_ && canvas->height == face_height_ ? canvas : nullptr;
}

std::optional<int32_t> Viewer::point_at(int x, int y) {
  GaugeSession* shown = session();
  std::optional<FacePoint> at = face_point(x, y, scale_, face_width_, face_height_);
  if (!shown || !at) {
    pointer_left();
    return std::nullopt;
  }
  PointerInfo info = shown->host().pointer_at(at->x, at->y);
  pointer_text_ = face_point_text(at->x, at->y, info.cursor, info.help_id);
  return info.cursor;
}

void Viewer::click(int x, int y) {
  GaugeSession* shown = session();
  std::optional<FacePoint> at = face_point(x, y, scale_, face_width_, face_height_);
  if (shown && at) shown->host().click(at->x, at->y);
}

std::vector<std::string> Viewer::new_event_lines() {
  std::vector<std::string> lines;
  const auto& events = model_.events();
  for (; events_shown_ < events.size(); ++events_shown_)
    lines.push_back(event_line(events_shown_ + 1, events[events_shown_]));
  return lines;
}

std::optional<ReloadNote> Viewer::watch() {
  std::optional<ReloadNote> note = reloading_->watch();
  if (!note) return std::nullopt;
  return reloaded(std::move(*note));
}

ReloadNote Viewer::reloaded(ReloadNote note) {
  if (note.replaced) drawn_ = false;
  notice_ = note.text;
  return note;
}

void Viewer::save_frame(const std::function<bool(const std::string&)>& exists) {
  GaugeSession* shown = session();
  if (!shown || !drawn_ || !shown->host().canvas()) {
    notice_ = "no frame to save";
    return;
  }
  std::string name = next_picture_name(module_stem(path_), saved_count_, exists);
  try {
    write_png(*shown->host().canvas(), name, scale_);
    notice_ = "saved " + name;
  } catch (const HostError& e) {
    notice_ = e.what();
  }
}

std::string Viewer::status(const PanelVariable* selected) const {
  return status_line(pointer_text_, paused_, selected, notice_);
}

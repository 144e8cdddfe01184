#include "jobs/picture_watch.h"

#include <filesystem>
#include <system_error>

#include "base/host_error.h"
#include "jobs/picture.h"
#include "panel/panel_file.h"

PictureWatch::PictureWatch(ModulePort& port, std::vector<ModuleCopySource*> copies, PictureInputs inputs,
                           std::function<FileStamp(const std::string&)> stamp)
    : port_(port), copies_(std::move(copies)), inputs_(std::move(inputs)), stamp_(std::move(stamp)) {
  for (const std::string& file : inputs_.files) file_watches_.emplace_back(stamp_(file));
}

std::string PictureWatch::draw() {
  std::vector<std::string> kept;
  for (ModuleCopySource* source : copies_) kept.push_back(source->kept());
  return draw_from(kept);
}

std::optional<std::string> PictureWatch::poll() {
  bool files_changed = false;
  for (size_t i = 0; i < file_watches_.size(); ++i)
    files_changed = file_watches_[i].settled_change(stamp_(inputs_.files[i])) || files_changed;
  std::vector<std::string> copies;
  bool changed = files_changed;
  try {
    for (ModuleCopySource* source : copies_) {
      std::optional<std::string> fresh = source->poll();
      changed = changed || fresh;
      copies.push_back(fresh ? *fresh : "");
    }
    if (!changed) return std::nullopt;
    // A module unchanged is drawn from its last good copy, unless a file of
    // the model changed alone: then from the module as it is now.
    for (size_t i = 0; i < copies_.size(); ++i)
      if (copies[i].empty()) copies[i] = files_changed ? copies_[i]->copy_now() : copies_[i]->kept();
  } catch (const HostError& e) {
    std::string why = e.what();
    for (ModuleCopySource* source : copies_) why = source->about_original(why);
    keep_kept();
    return picture_refused_line(why, inputs_.out);
  }
  return draw_from(copies);
}

void PictureWatch::draw_into(const std::vector<std::string>& copies, SimulatorModel& model, const std::string& png) {
  if (inputs_.panel.empty()) return draw_picture(port_, copies.front(), model, png, inputs_.scale);
  // The panel as it is now, its modules read through their copies.
  PanelFile panel = read_panel_file(inputs_.panel);
  for (PanelGauge& gauge : panel.gauges)
    for (size_t i = 0; i < copies_.size(); ++i)
      if (gauge.module == copies_[i]->original()) gauge.module = copies[i];
  draw_panel_picture(port_, panel, model, png, inputs_.scale);
}

std::string PictureWatch::draw_from(const std::vector<std::string>& copies) {
  // Taken before they are read: a write meanwhile is offered at a later poll.
  for (size_t i = 0; i < file_watches_.size(); ++i) file_watches_[i].take(stamp_(inputs_.files[i]));
  std::string partial = inputs_.out + ".partial";
  try {
    SimulatorModel model = inputs_.model();
    draw_into(copies, model, partial);
    std::error_code error;
    std::filesystem::rename(partial, inputs_.out, error);
    if (error) throw HostError("cannot move " + partial + " into place as " + inputs_.out + ": " + error.message());
    for (size_t i = 0; i < copies_.size(); ++i) copies_[i]->keep(copies[i]);
    return picture_drawn_line(inputs_.out);
  } catch (const HostError& e) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    // Told about the originals while the sources still know the copies.
    std::string why = e.what();
    for (ModuleCopySource* source : copies_) why = source->about_original(why);
    keep_kept();
    return picture_refused_line(why, inputs_.out);
  }
}

void PictureWatch::keep_kept() {
  for (ModuleCopySource* source : copies_) source->keep(source->kept());
}

std::string picture_drawn_line(const std::string& out) { return "drew " + out; }

std::string picture_refused_line(const std::string& why, const std::string& out) {
  return "not drawn: " + why + "; " + out + " stays as it was";
}

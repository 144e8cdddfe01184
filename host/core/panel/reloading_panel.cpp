#include "panel/reloading_panel.h"

#include "base/file_paths.h"
#include "base/host_error.h"

ReloadingPanel::ReloadingPanel(ModulePort& port, PanelFile file, SimulatorModel& model, const CopiesOf& copies_of) {
  const std::vector<PanelGauge> gauges = file.gauges;  // their paths as written, for a refusal
  try {
    panel_ = std::make_unique<Panel>(port, std::move(file), model, true, [&](const std::string& module) {
      return copies_.emplace_back(copies_of(module))->kept();
    });
  } catch (const HostError& e) {
    panel_.reset();  // before the copies it was loaded from
    std::string message = about_originals(e.what());
    for (const PanelGauge& g : gauges) message = as_written(std::move(message), g.module, g.module_as_written);
    throw HostError(message);
  }
  reloads_.reserve(copies_.size());
  for (size_t number = 0; number < copies_.size(); ++number)
    reloads_.emplace_back(*copies_[number],
                          [this, number](const std::string& copy) { panel_->replace_module(number, copy); });
}

std::string ReloadingPanel::about_originals(std::string message) const {
  for (const auto& copies : copies_) message = copies->about_original(std::move(message));
  return message;
}

std::vector<ReloadNote> ReloadingPanel::reload() {
  std::vector<ReloadNote> notes;
  for (CopyReloads& module : reloads_) notes.push_back(module.reload());
  return notes;
}

std::vector<ReloadNote> ReloadingPanel::watch() {
  std::vector<ReloadNote> notes;
  for (CopyReloads& module : reloads_)
    if (std::optional<ReloadNote> note = module.watch()) notes.push_back(std::move(*note));
  return notes;
}

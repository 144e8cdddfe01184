#include "module_file/reloading_session.h"

#include "base/host_error.h"

CopyReloads::CopyReloads(ModuleCopySource& copies, Load load) : copies_(copies), load_(std::move(load)) {}

ReloadNote CopyReloads::refused(const std::string& why) {
  return {"reload refused: " + why + "; the module shown stays", false};
}

ReloadNote CopyReloads::reload() {
  try {
    return reload_from(copies_.copy_now());
  } catch (const HostError& e) {
    return refused(e.what());
  }
}

std::optional<ReloadNote> CopyReloads::watch() {
  std::optional<std::string> copy;
  try {
    copy = copies_.poll();
  } catch (const HostError& e) {
    return refused(e.what());
  }
  if (!copy) return std::nullopt;
  return reload_from(*copy);
}

ReloadNote CopyReloads::reload_from(const std::string& copy) {
  try {
    load_(copy);
    copies_.keep(copy);
    return {"reloaded " + copies_.original(), true};
  } catch (const HostError& e) {
    std::string why = "reload refused: " + copies_.about_original(e.what());
    copies_.keep(copies_.kept());
    try {
      load_(copies_.kept());
      return {why + "; the last good module stays", true};
    } catch (const HostError& again) {
      return {why + "; the last good module no longer loads either: " + copies_.about_original(again.what()), true};
    }
  }
}

ReloadingSession::ReloadingSession(ModulePort& port, ModuleCopySource& copies, SimulatorModel& model)
    : port_(port), model_(model), reloads_(copies, [this](const std::string& copy) { load(copy); }) {
  try {
    load(copies.kept());
  } catch (const HostError& e) {
    throw HostError(copies.about_original(e.what()));
  }
}

void ReloadingSession::load(const std::string& copy) {
  session_.reset();  // gauge_kill, module_deinit, unload
  session_ = std::make_unique<GaugeSession>(port_, copy, model_);
}

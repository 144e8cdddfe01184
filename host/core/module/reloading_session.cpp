/*
 * Keeps one GaugeSession running on a private copy of the module and swaps it on request. reload
 * takes a fresh copy at once, watch only when the poll yields one, and both end in reload_from; a
 * HostError while getting the copy leaves the session untouched.
 */
#include "module/reloading_session.h"

#include "base/host_error.h"

ReloadingSession::ReloadingSession(ModulePort& port, ModuleCopySource& copies, SimulatorModel& model)
    : port_(port), copies_(copies), model_(model) {
  try {
    session_ = std::make_unique<GaugeSession>(port_, copies_.kept(), model_);
  } catch (const HostError& e) {
    throw HostError(copies_.about_original(e.what()));
  }
}

ReloadNote ReloadingSession::refused(const std::string& why) {
  return {"reload refused: " + why + "; the module shown stays", false};
}

ReloadNote ReloadingSession::reload() {
  try {
    return reload_from(copies_.copy_now());
  } catch (const HostError& e) {
    return refused(e.what());
  }
}

std::optional<ReloadNote> ReloadingSession::watch() {
  std::optional<std::string> copy;
  try {
    copy = copies_.poll();
  } catch (const HostError& e) {
    return refused(e.what());
  }
  if (!copy) return std::nullopt;
  return reload_from(*copy);
}

ReloadNote ReloadingSession::reload_from(const std::string& copy) {
  session_.reset();  // gauge_kill, module_deinit, unload
  try {
    session_ = std::make_unique<GaugeSession>(port_, copy, model_);
    // Only now does the new copy become the kept one; until here kept() still names the last good
    // copy, which the handler needs.
    copies_.keep(copy);
    return {"reloaded " + copies_.original(), true};
  } catch (const HostError& e) {
    session_.reset();
    std::string why = "reload refused: " + copies_.about_original(e.what());
    copies_.keep(copies_.kept());
    try {
      session_ = std::make_unique<GaugeSession>(port_, copies_.kept(), model_);
      // True although the old module is back: it runs in a new GaugeSession, so pointers from
      // session() are stale.
      return {why + "; the last good module stays", true};
    } catch (const HostError& again) {
      session_.reset();
      return {why + "; the last good module no longer loads either: " + copies_.about_original(again.what()), true};
    }
  }
}

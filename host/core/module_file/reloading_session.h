// A gauge session whose module can be replaced while it is shown, as the
// viewer does when a build rewrites the module file. The session loads
// private copies of the file (ModuleCopySource), never the file itself.
//
// A reload kills the gauge and unloads its module before the new copy
// loads, as a panel reload does. A copy that fails to load, validate or
// install is refused, and the last good copy is loaded again. The model,
// with the variables' values and the event log, is kept throughout: it
// belongs to the caller.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "module/gauge_lifecycle.h"

// Where the copies come from: the viewer's copies in the system's temporary
// folder (module_copies.h).
class ModuleCopySource {
 public:
  virtual ~ModuleCopySource() = default;
  // The module file the copies are made of.
  virtual const std::string& original() const = 0;
  // A new copy of the original as it is now. Throws HostError naming the
  // original.
  virtual std::string copy_now() = 0;
  // A new copy when the original changed and settled, else none. Throws
  // HostError once per change that settled as no module file.
  virtual std::optional<std::string> poll() = 0;
  // The copy now loaded; every other one may go.
  virtual void keep(const std::string& copy) = 0;
  virtual const std::string& kept() const = 0;
  // A message about a copy, told about the original instead.
  virtual std::string about_original(std::string message) const = 0;
};

// What a reload did, in one line for the log.
struct ReloadNote {
  std::string text;
  // Whether the session was replaced (by the new copy or the last good one,
  // or by none when neither loads); when not, the module shown stays.
  bool replaced;
};

// How a module's reloads go, whatever its copies are loaded into (a gauge
// session here, a module's gauges on a panel in panel/reloading_panel.h):
// a copy that fails to load is refused and the last good copy loaded again.
class CopyReloads {
 public:
  // Unloads what the last copy loaded, then loads `copy`. Throws HostError
  // when it cannot, leaving nothing of either loaded.
  using Load = std::function<void(const std::string& copy)>;
  CopyReloads(ModuleCopySource& copies, Load load);

  // The module file as it is now, whether or not it changed.
  ReloadNote reload();
  // One poll of the module file: a note when it changed.
  std::optional<ReloadNote> watch();
  ModuleCopySource& copies() { return copies_; }

 private:
  ReloadNote reload_from(const std::string& copy);
  static ReloadNote refused(const std::string& why);

  ModuleCopySource& copies_;
  Load load_;
};

class ReloadingSession {
 public:
  // Loads and installs the kept copy. Throws HostError told about the
  // original.
  ReloadingSession(ModulePort& port, ModuleCopySource& copies, SimulatorModel& model);

  ReloadNote reload() { return reloads_.reload(); }
  std::optional<ReloadNote> watch() { return reloads_.watch(); }

  // The session shown; null when the last good copy no longer loads either.
  GaugeSession* session() { return session_.get(); }

 private:
  void load(const std::string& copy);

  ModulePort& port_;
  SimulatorModel& model_;
  std::unique_ptr<GaugeSession> session_;
  CopyReloads reloads_;
};

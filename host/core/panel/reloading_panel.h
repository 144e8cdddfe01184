// A panel whose modules can be replaced while it is shown, as the viewer
// does when a build rewrites one of its module files: each module file is
// loaded from private copies of its own (ModuleCopySource), never from the
// file itself, and reloaded on its own (CopyReloads). A reload kills that
// module's gauges and unloads it, loads the new copy and installs its
// gauges again; a copy that fails to load, validate, fit or install is
// refused and the last good copy is loaded again. The other modules and
// their gauges are untouched, and the model, with the variables' values
// and the event log, is kept throughout: it belongs to the caller.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module_file/reloading_session.h"
#include "panel/panel.h"

class ReloadingPanel {
 public:
  // The copies of a module file the panel names, their first one made.
  // Throws HostError naming the file when it cannot be copied.
  using CopiesOf = std::function<std::unique_ptr<ModuleCopySource>(const std::string& module)>;

  // Loads the panel from the first copy of each module and installs every
  // gauge (panel.h). Throws HostError told about the originals.
  ReloadingPanel(ModulePort& port, PanelFile file, SimulatorModel& model, const CopiesOf& copies_of);

  Panel& panel() { return *panel_; }
  // Every module file as it is now, in the panel's order of modules: a
  // note each.
  std::vector<ReloadNote> reload();
  // One poll of every module file: a note for each that changed.
  std::vector<ReloadNote> watch();

 private:
  std::string about_originals(std::string message) const;

  std::vector<std::unique_ptr<ModuleCopySource>> copies_;  // by module number; outlive the panel
  std::unique_ptr<Panel> panel_;
  std::vector<CopyReloads> reloads_;  // by module number
};

// One module driven through its lifecycle: loaded, validated whole, bound to
// the panel services, module_init, gauge_install and gauge_initialize on
// open; frames of gauge_update, gauge_generate and gauge_draw on tick;
// gauge_kill, module_deinit and unloading on close. Every call into the
// module goes through the ABI guard, named by the record that names it.
#pragma once
#include <memory>
#include <string>

#include "element_host.h"
#include "gdi_text_painter.h"
#include "loaded_module.h"
#include "resource_bitmaps.h"

class GaugeSession {
 public:
  GaugeSession(const std::string& path, SimulatorModel& model);
  ~GaugeSession();

  void tick();
  ElementHost& host() { return *host_; }
  const ModuleGraph& graph() const { return graph_; }
  const LoadedModule& module() const { return module_; }
  ResourceBitmaps& bitmaps() { return bitmaps_; }

 private:
  LoadedModule module_;
  ModuleGraph graph_;
  ResourceBitmaps bitmaps_;
  GdiTextPainter text_;
  std::unique_ptr<ElementHost> host_;
  std::string gauge_label_;
};

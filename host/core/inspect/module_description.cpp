#include "inspect/module_description.h"

#include "base/number_text.h"
#include "records/model_use_printer.h"
#include "records/record_printer.h"

namespace {

std::string line(int depth, const std::string& text) { return std::string(size_t(depth) * 2, ' ') + text + "\n"; }

std::string address(const void* p) { return hex(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

std::string describe_module(GaugeModule& loaded, const ElementHost& host, const SimulatorModel& model,
                            const std::vector<BitmapResource>& bitmap_resources) {
  const ModuleGraph& graph = loaded.graph();
  const ModuleFile& module = loaded.file();
  std::string text = "module " + module.path() + "\n";
  text += line(1, "image " + hex(module.image().base()) + ", " + std::to_string(module.image().size()) + " bytes");
  text += line(1, "Linkage " + address(graph.linkage) + ": identifier " + hex(graph.linkage->identifier) +
                      ", module_init " + address(reinterpret_cast<void*>(graph.linkage->module_init)) +
                      ", module_deinit " + address(reinterpret_cast<void*>(graph.linkage->module_deinit)) + ", " +
                      std::to_string(graph.gauges.size()) + " gauge(s)");
  text += line(1, "ImportTable " + address(module.import_table()) + ": panel services entry id " +
                      hex(graph.services_entry->id));
  const Catalogue& catalogue = model.catalogue();
  for (const GaugeGraph& gauge : graph.gauges) {
    const GaugeHeader* h = gauge.header;
    text += line(1, "GaugeHeader " + address(h) + " \"" + gauge.name + "\": version " + hex(h->version) + ", size " +
                        std::to_string(h->size_mm) + " mm, " + std::to_string(gauge.elements.size()) + " element(s)");
    for (const ElementNode& node : gauge.elements) text += describe_element(node, 2, catalogue);
  }
  text += describe_mouse_tree(*host.mouse_tree(), 1);
  auto also_used = variables_looked_up_or_acted_on(host.looked_up_variables(), &*host.mouse_tree(), catalogue);
  text += describe_variables_used(used_variables(host.gauge(), also_used, catalogue), 1);
  text += describe_events_sent(*host.mouse_tree(), catalogue, 1);
  text += line(1, "bitmap resources:");
  for (const BitmapResource& entry : bitmap_resources) {
    std::string resource = hex(entry.resource_id) + ": " + std::to_string(entry.size) + " bytes";
    try {
      Bitmap p = loaded.bitmaps().load(entry.resource_id);
      resource += ", " + std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels";
    } catch (const HostError& e) {
      resource += std::string(", unreadable: ") + e.what();
    }
    text += line(2, resource);
  }
  return text;
}

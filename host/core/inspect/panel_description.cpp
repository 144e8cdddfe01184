#include "inspect/panel_description.h"

#include "base/number_text.h"
#include "records/model_use_printer.h"
#include "records/used_variables.h"

std::string describe_panel(Panel& panel, const SimulatorModel& model) {
  const PanelFile& file = panel.file();
  std::string text = "panel " + file.file + ": " + std::to_string(file.width) + " x " + std::to_string(file.height) +
                     ", background " +
                     (file.background_image.empty() ? colour_text(file.background) : file.background_image) + ", " +
                     std::to_string(panel.gauges().size()) + " gauge(s) of " + std::to_string(panel.modules().size()) +
                     " module(s)\n";
  const Catalogue& catalogue = model.catalogue();
  for (Panel::Gauge& g : panel.gauges()) {
    const PanelGauge& p = *g.placement;
    const ElementHost& host = g.installation->host();
    text += "  gauge " + g.name() + ": GaugeHeader \"" + host.gauge().name + "\", gauge " + std::to_string(g.index + 1) +
            " of " + std::to_string(g.module->graph().gauges.size()) + " in " + g.module->file().path() + "\n";
    text += "    face " + std::to_string(g.face_width) + " x " + std::to_string(g.face_height) + " at (" +
            std::to_string(p.x) + ", " + std::to_string(p.y) + "), scale " + std::to_string(p.scale) + "\n";
    auto also_used = variables_looked_up_or_acted_on(host.looked_up_variables(), &*host.mouse_tree(), catalogue);
    text += describe_variables_used(used_variables(host.gauge(), also_used, catalogue), 2);
    text += describe_events_sent(*host.mouse_tree(), catalogue, 2);
  }
  return text;
}

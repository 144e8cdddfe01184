#include "records/model_use_printer.h"

#include <algorithm>
#include <cstdio>

#include "base/host_error.h"
#include "base/number_text.h"
#include "model/catalogue_file.h"

namespace {

void add_line(std::string& text, int depth, const std::string& line) {
  text.append(size_t(depth) * 2, ' ').append(line).append("\n");
}

}  // namespace

std::string describe_variables_used(const std::vector<UsedVariable>& variables, int indent) {
  std::string text;
  add_line(text, indent, "simulator variables, " + std::to_string(variables.size()) + ":");
  for (const UsedVariable& v : variables) {
    std::string range = number_text(v.low) + " to " + number_text(v.high) + " step " + number_text(v.step);
    if (v.source.empty()) {
      add_line(text, indent + 1, hex(v.number) + " not catalogued: f64; the viewer spans " + range);
      continue;
    }
    std::string line = hex(v.number) + " " + v.name + " (" + v.source + "): " + representation_word(v.representation) +
                       ", " + range;
    if (!v.unit.empty()) line += " [" + v.unit + "]";
    if (!v.meaning.empty()) line += "; " + v.meaning;
    add_line(text, indent + 1, line);
  }
  return text;
}

std::string describe_events_sent(const MouseTree& tree, const Catalogue& catalogue, int indent) {
  // Event numbers are gathered in the order of their first use, each once: areas sending 5, 7 and
  // 5 give 5 and 7.
  std::vector<uint32_t> sent;
  for (const MouseNode& m : tree.nodes)
    if (m.area->kind == kMouseEventArea && std::find(sent.begin(), sent.end(), m.area->event_id) == sent.end())
      sent.push_back(m.area->event_id);
  std::string text;
  add_line(text, indent, "events the mouse list sends, " + std::to_string(sent.size()) + ":");
  for (uint32_t number : sent) {
    const CatalogueEvent* e = catalogue.event(number);
    // A null entry means the catalogue lacks the event, and the loop must move on before e is
    // followed below.
    if (!e) {
      add_line(text, indent + 1, hex(number) + " not modelled: logged, changes nothing");
      continue;
    }
    std::string line = hex(number) + " " + e->name + " (" + e->source + "): " + effect_text(e->effect);
    if (!e->meaning.empty()) line += "; " + e->meaning;
    add_line(text, indent + 1, line);
  }
  return text;
}

#include <cstdio>
#include <cstring>
#include <string>

#include "base/number_text.h"
#include "commands.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "module/gauge_lifecycle.h"
#include "records/model_use_printer.h"
#include "records/record_printer.h"
#include "system_module_file.h"

namespace {

void line(int depth, const std::string& text) { std::printf("%*s%s\n", depth * 2, "", text.c_str()); }

std::string address(const void* p) { return hex(reinterpret_cast<uintptr_t>(p)); }

void print_version(const std::string& path) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (!size) {
    line(1, "no version resource");
    return;
  }
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed)
    line(1, "fixed file version " + std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) +
                "." + std::to_string(LOWORD(fixed->dwFileVersionLS)));
  struct Translation {
    WORD language, code_page;
  }* translations = nullptr;
  if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length))
    return;
  for (UINT t = 0; t < length / sizeof(Translation); ++t) {
    char block[64];
    std::snprintf(block, sizeof block, "%04x%04x", translations[t].language, translations[t].code_page);
    line(1, std::string("strings ") + block + ":");
    for (const char* name : {"FileVersion", "ProductVersion", "FileDescription", "ProductName", "CompanyName",
                             "LegalCopyright", "InternalName", "OriginalFilename"}) {
      char* value = nullptr;
      UINT value_length = 0;
      std::string query = std::string("\\StringFileInfo\\") + block + "\\" + name;
      if (VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &value_length) && value)
        line(2, std::string(name) + " \"" + std::string(value, strnlen(value, value_length)) + "\"");
    }
  }
}

}  // namespace

int inspect_command(const CommandLine& command_line) {
  SimulatorModel model(merged_catalogue(command_line.texts("--catalogue")));
  GaugeSession session(command_line.operand(), model);
  const ModuleGraph& graph = session.graph();
  // gaugehost's port loads with the system loader (system_module_port.cpp).
  const auto& module = static_cast<const SystemModuleFile&>(session.module().file());
  std::printf("module %s\n", module.path().c_str());
  line(1, "image " + hex(module.image().base()) + ", " + std::to_string(module.image().size()) + " bytes");
  line(1, "Linkage " + address(graph.linkage) + ": identifier " + hex(graph.linkage->identifier) + ", module_init " +
              address(reinterpret_cast<void*>(graph.linkage->module_init)) + ", module_deinit " +
              address(reinterpret_cast<void*>(graph.linkage->module_deinit)) + ", " +
              std::to_string(graph.gauges.size()) + " gauge(s)");
  line(1, "ImportTable " + address(module.import_table()) + ": panel services entry id " +
              hex(graph.services_entry->id));
  for (const GaugeGraph& gauge : graph.gauges) {
    const GaugeHeader* h = gauge.header;
    line(1, "GaugeHeader " + address(h) + " \"" + gauge.name + "\": version " + hex(h->version) + ", size " +
                std::to_string(h->size_mm) + " mm, " + std::to_string(gauge.elements.size()) + " element(s)");
    for (const ElementNode& node : gauge.elements) std::fputs(describe_element(node, 2, model.catalogue()).c_str(), stdout);
  }
  std::fputs(describe_mouse_tree(*session.host().mouse_tree(), 1).c_str(), stdout);
  const ElementHost& host = session.host();
  const Catalogue& catalogue = model.catalogue();
  auto also_used = variables_looked_up_or_acted_on(host.looked_up_variables(), &*host.mouse_tree(), catalogue);
  std::fputs(describe_variables_used(panel_variables(host.gauge(), also_used, catalogue), 1).c_str(), stdout);
  std::fputs(describe_events_sent(*host.mouse_tree(), model.catalogue(), 1).c_str(), stdout);
  line(1, "bitmap resources:");
  for (const auto& entry : module.resource_bitmaps().list()) {
    std::string text = hex(entry.resource_id) + ": " + std::to_string(entry.size) + " bytes";
    try {
      Picture p = session.module().bitmaps().load(entry.resource_id);
      text += ", " + std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels";
    } catch (const HostError& e) {
      text += std::string(", unreadable: ") + e.what();
    }
    line(2, text);
  }
  line(1, "version resource:");
  print_version(module.path());
  return 0;
}

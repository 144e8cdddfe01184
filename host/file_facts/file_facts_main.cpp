// file_facts: what the build and the scripts need to know of a catalogue, a
// panel or a scenario, read by gaugehost's own readers, so that no second
// reader (a regular expression in CMake, awk in a script) can drift from
// them. A build-machine program of the tools tree; the Windows build runs
// it as it configures (build_machine_tools.cmake).
//
//   file_facts picture-settings OUT CATALOGUE...
//       writes OUT, the settings file of a gauge that names no PICTURE
//       (default_picture_settings.h)
//   file_facts panel OUT.cmake PANEL
//       writes OUT.cmake for include(): for each gauge line in file order,
//       panel_gauge_lines (its number), panel_modules (its module, seen
//       from the panel file's folder) and panel_modules_as_written; for
//       each catalogue line, panel_catalogue_lines, panel_catalogues and
//       panel_catalogues_as_written
//   file_facts scenario-panels OUT.cmake SCENARIO
//       writes OUT.cmake: scenario_panels, the file of each `panel` line,
//       seen from the scenario's folder
//   file_facts panel-modules PANEL
//       prints each module of the panel once, one a line
//   file_facts copy-catalogue IN OUT [--word FROM=TO]... [--prefix FROM=TO]...
//                             [--meaning TEXT]
//       writes OUT, the catalogue IN under new names (catalogue_copy.h):
//       --word renames an entry and whole words of a comment, --prefix the
//       start of a name or of a comment's word, --meaning replaces every
//       meaning
//   file_facts catalogue CATALOGUE
//       prints the entries of CATALOGUE as the reader takes them, one a
//       line in the file format (print_catalogue)
//
// A file is written only when its text changes, so that what is made from
// it is not made again. A file the reader refuses is printed as the reader
// says it, `FILE:LINE: what is wrong`, exit code 1; a bad command line,
// exit code 2.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/file_paths.h"
#include "base/host_error.h"
#include "base/text_lines.h"
#include "catalogue_copy.h"
#include "cmake_text.h"
#include "default_picture_settings.h"
#include "model/catalogue_file.h"
#include "panel/panel_file.h"
#include "scenario/scenario.h"

namespace {

constexpr const char* kUsage =
    "usage: file_facts picture-settings OUT CATALOGUE...\n"
    "       file_facts panel OUT.cmake PANEL\n"
    "       file_facts scenario-panels OUT.cmake SCENARIO\n"
    "       file_facts panel-modules PANEL\n"
    "       file_facts copy-catalogue IN OUT [--word FROM=TO]... [--prefix FROM=TO]... [--meaning TEXT]\n"
    "       file_facts catalogue CATALOGUE\n";

void write_if_changed(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in && read_text_file(path, "file") == text) return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw HostError(path + ": cannot be written");
}

// The number after the last ':' of "FILE:LINE".
std::string line_of(const std::string& where) { return where.substr(where.rfind(':') + 1); }

std::string panel_cmake(const PanelFile& panel) {
  std::vector<std::string> gauge_lines, modules, modules_as_written, catalogue_lines;
  for (const PanelGauge& g : panel.gauges) {
    gauge_lines.push_back(line_of(g.where));
    modules.push_back(g.module);
    modules_as_written.push_back(g.module_as_written);
  }
  for (const std::string& where : panel.catalogue_wheres) catalogue_lines.push_back(line_of(where));
  return "# Written by file_facts from " + panel.file + ".\n" + cmake_set("panel_gauge_lines", gauge_lines) +
         cmake_set("panel_modules", modules) + cmake_set("panel_modules_as_written", modules_as_written) +
         cmake_set("panel_catalogue_lines", catalogue_lines) + cmake_set("panel_catalogues", panel.catalogues) +
         cmake_set("panel_catalogues_as_written", panel.catalogues_as_written);
}

std::string scenario_panels_cmake(const std::string& scenario) {
  std::vector<std::string> panels;
  for (const ScenarioCommand& c : parse_scenario(read_text_file(scenario, "scenario"), folder_of(scenario), scenario))
    if (c.verb == ScenarioVerb::panel) panels.push_back(c.path);
  return "# Written by file_facts from " + scenario + ".\n" + cmake_set("scenario_panels", panels);
}

// The options of copy-catalogue from a[3]; false for one it does not take.
bool read_renames(const std::vector<std::string>& a, CatalogueRenames& renames) {
  for (size_t i = 3; i + 1 < a.size(); i += 2) {
    const std::string& value = a[i + 1];
    size_t equals = value.find('=');
    if (a[i] == "--meaning") {
      renames.meaning = value;
    } else if ((a[i] == "--word" || a[i] == "--prefix") && equals != 0 && equals != std::string::npos) {
      (a[i] == "--word" ? renames.words : renames.prefixes).push_back({value.substr(0, equals), value.substr(equals + 1)});
    } else {
      return false;
    }
  }
  return a.size() % 2 == 1;
}

int run(const std::vector<std::string>& a) {
  CatalogueRenames renames;
  if (a.size() >= 2 && a[0] == "picture-settings") {
    std::vector<Catalogue> catalogues;
    for (size_t i = 2; i < a.size(); ++i) catalogues.push_back(read_catalogue_file(a[i]));
    write_if_changed(a[1], default_picture_settings(catalogues));
  } else if (a.size() == 3 && a[0] == "panel") {
    write_if_changed(a[1], panel_cmake(read_panel_file(a[2])));
  } else if (a.size() == 3 && a[0] == "scenario-panels") {
    write_if_changed(a[1], scenario_panels_cmake(a[2]));
  } else if (a.size() >= 3 && a[0] == "copy-catalogue" && read_renames(a, renames)) {
    write_if_changed(a[2], copy_catalogue(read_text_file(a[1], "catalogue file"), a[1], a[2], renames));
  } else if (a.size() == 2 && a[0] == "catalogue") {
    std::fputs(print_catalogue(read_catalogue_file(a[1])).c_str(), stdout);
  } else if (a.size() == 2 && a[0] == "panel-modules") {
    for (const std::string& module : read_panel_file(a[1]).modules()) std::printf("%s\n", module.c_str());
  } else {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const HostError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "commands/variable_settings.h"
#include "inspect/module_description.h"
#include "inspect/panel_description.h"
#include "panel/loaded_face.h"
#include "records/record_findings.h"
#include "system_module_port.h"

namespace {

// The * takes its field width from the argument depth * 2, so depth 2 asks for an indent of four
// columns.
void line(int depth, const std::string& text) { std::printf("%*s%s\n", depth * 2, "", text.c_str()); }

void print_version(const std::string& path) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (!size) {
    line(1, "no version resource");
    return;
  }
  // The pointers VerQueryValueA hands back point into this buffer, so it has to outlive them all.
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
  // length is in bytes and a pair takes four, so a length of 8 gives two passes.
  for (UINT t = 0; t < length / sizeof(Translation); ++t) {
    char block[64];
    // A string table is named by its language and code page as eight hex digits: 0x0409 with
    // 0x04b0 gives "040904b0".
    std::snprintf(block, sizeof block, "%04x%04x", translations[t].language, translations[t].code_page);
    line(1, std::string("strings ") + block + ":");
    for (const char* name : {"FileVersion", "ProductVersion", "FileDescription", "ProductName", "CompanyName",
                             "LegalCopyright", "InternalName", "OriginalFilename"}) {
      char* value = nullptr;
      UINT value_length = 0;
      std::string query = std::string("\\StringFileInfo\\") + block + "\\" + name;
      // A name the table lacks is skipped. strnlen ends the text at its terminator, or at
      // value_length if there is none.
      if (VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &value_length) && value)
        line(2, std::string(name) + " \"" + std::string(value, strnlen(value, value_length)) + "\"");
    }
  }
}

// What the installed gauge's records most likely got wrong, on standard
// error after `prefix`; whether any of it is an error.
bool report_findings(const ElementHost& host, const std::vector<std::string>& allowed, const std::string& prefix) {
  FindingLines findings =
      finding_lines(find_record_mistakes(host.gauge(), *host.mouse_tree(), host.canvas()->width, host.canvas()->height),
                    allowed);
  for (const std::string& finding : findings.lines)
    std::fprintf(stderr, "gaugehost inspect: %s%s\n", prefix.c_str(), finding.c_str());
  return findings.error;
}

}  // namespace

int inspect_command(const CommandLine& command_line) {
  SimulatorModel model = model_from(command_line);
  std::unique_ptr<LoadedFace> face = load_face(system_module_port(), command_line.operand(), model);
  if (Panel* panel = face->panel()) {
    std::fputs(describe_panel(*panel, model).c_str(), stdout);
    std::fflush(stdout);
    bool error = false;
    for (const Panel::Gauge& gauge : panel->gauges())
      if (gauge.installation)
        error = report_findings(gauge.installation->host(), command_line.texts("--allow"), "gauge " + gauge.name() + ": ") || error;
    return error ? 1 : 0;
  }
  const LoadedFace::Gauge gauge = face->gauges().front();
  const ElementHost& host = gauge.installation->host();
  std::fputs(describe_module(*gauge.module, host, model, gauge.module->file().bitmap_resources()).c_str(), stdout);
  line(1, "version resource:");
  print_version(gauge.module->file().path());
  std::fflush(stdout);
  return report_findings(host, command_line.texts("--allow"), "") ? 1 : 0;
}

// Fuzz target: gaugehost's panel file reader (host/core/panel/panel_file.h)
// with any text.
//
// Properties:
//   - any text is either read or refused with a HostError that names the
//     file ("fuzz.panel: ...") or a line of it ("fuzz.panel:N: ...") in one
//     printable line;
//   - a panel it reads keeps the bounds its format states: a size of 1 to
//     8192 a side, at least one gauge, each named once and found by its
//     name, placed on the panel, at a scale of 1 to 8, choosing a gauge of
//     its module by an index from 1 or by a header's name;
//   - every path it names (quoted or bare) is kept as written, and
//     resolves from that to the path it holds.
#include <cstdint>
#include <set>
#include <string>

#include "base/file_paths.h"
#include "base/host_error.h"
#include "fuzz_check.h"
#include "panel/panel_file.h"

namespace {

void expect_resolved(const std::string& what, const std::string& written, const std::string& path) {
  if (written.empty() || resolve_path(written, "base") != path)
    fuzz_failure(what + " \"" + written + "\" is held as \"" + path + "\"");
  for (char c : written)
    if (static_cast<unsigned char>(c) < 0x20 || c == '"') fuzz_failure(what + " holds a control character or a quote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  PanelFile panel;
  try {
    panel = parse_panel(text, "fuzz.panel", "base");
  } catch (const HostError& e) {
    std::string message = e.what();
    if (message.rfind("fuzz.panel:", 0) != 0) fuzz_failure("a refusal that names no file: " + message);
    expect_printable_refusal(message);
    return 0;
  }
  if (panel.width < 1 || panel.width > kLargestPanelSide || panel.height < 1 || panel.height > kLargestPanelSide)
    fuzz_failure("a panel of " + std::to_string(panel.width) + " x " + std::to_string(panel.height) + " was taken");
  if (panel.gauges.empty()) fuzz_failure("a panel without a gauge was taken");
  std::set<std::string> names;
  for (const PanelGauge& g : panel.gauges) {
    if (!names.insert(g.name).second) fuzz_failure("gauge name " + g.name + " taken twice");
    if (panel.find(g.name) != &g) fuzz_failure("gauge " + g.name + " is not found by its name");
    if (g.x < 0 || g.y < 0 || g.x >= panel.width || g.y >= panel.height)
      fuzz_failure("gauge " + g.name + " placed off the panel was taken");
    if (g.scale < 1 || g.scale > kLargestPanelScale) fuzz_failure("gauge " + g.name + " at scale " + std::to_string(g.scale));
    if (g.header_name.empty() && g.index < 1) fuzz_failure("gauge " + g.name + " chooses gauge 0 of its module");
    if (g.module.empty()) fuzz_failure("gauge " + g.name + " names no module");
    expect_resolved("gauge " + g.name + "'s module", g.module_as_written, g.module);
  }
  if (panel.catalogues.size() != panel.catalogues_as_written.size())
    fuzz_failure("catalogues and their paths as written differ in number");
  for (size_t i = 0; i < panel.catalogues.size(); ++i)
    expect_resolved("a catalogue", panel.catalogues_as_written[i], panel.catalogues[i]);
  if (!panel.background_image.empty())
    expect_resolved("the background", panel.background_as_written, panel.background_image);
  return 0;
}

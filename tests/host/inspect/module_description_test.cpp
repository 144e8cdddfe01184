// inspect's text of the test gauge linked into the program
// (in_program_port.h): its parts in order, and a bitmap resource that
// cannot be read named as such rather than stopping the text.
#include "inspect/module_description.h"

#include <gtest/gtest.h>

#include <regex>

#include "in_program_port.h"

namespace {

TEST(ModuleDescription, NamesEachPartInOrderAndEachBitmapResource) {
  SimulatorModel model;
  InProgramPort port;
  GaugeSession session(port, "gauges/host_test_gauge.gau", model);
  std::string text =
      describe_module(session.module(), session.host(), model,
                      {{.resource_id = 0x100, .size = 70}, {.resource_id = 0x999, .size = 4}});
  // Each part starts a line; the next part is looked for after it.
  const char* parts[] = {
      "^module gauges/host_test_gauge\\.gau",
      "^\n  image 0x[0-9A-F]+, [0-9]+ bytes",
      "^\n  Linkage 0x[0-9A-F]+: identifier 0x[0-9A-F]+, module_init 0x[0-9A-F]+, module_deinit 0x[0-9A-F]+, 1 "
      "gauge\\(s\\)",
      "^\n  ImportTable 0x[0-9A-F]+: panel services entry id 0x[0-9A-F]+",
      "^\n  GaugeHeader 0x[0-9A-F]+ \"[^\"]+\": version 0x[0-9A-F]+, size [0-9]+ mm, [1-9][0-9]* element\\(s\\)",
      "^\n    [^ ]",  // the elements, two levels in
      "\n  bitmap resources:\n"
      "    0x100: 70 bytes, [1-9][0-9]* x [1-9][0-9]* pixels\n"
      "    0x999: 4 bytes, unreadable: bitmap resource 0x999 is missing from the module\n$",
  };
  std::string rest = text;
  for (const char* part : parts) {
    std::smatch found;
    ASSERT_TRUE(std::regex_search(rest, found, std::regex(part))) << part << "\nin:\n" << text;
    rest = found.suffix();
  }
}

}  // namespace

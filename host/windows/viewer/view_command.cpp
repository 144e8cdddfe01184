#include "commands.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "own_desktop.h"
#include "view_window.h"

int view_command(const CommandLine& line) {
  if (std::optional<int> code = view_on_a_desktop_of_its_own()) return *code;
  ViewWindow window(line.operand(), static_cast<int>(line.whole("--scale")), merged_catalogue(line.texts("--catalogue")));
  window.run();
  return 0;
}

/*
 * Opens a window on the module the command names and returns 0 after it closes.
 */
#include "commands.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"
#include "view_window.h"

int view_command(const CommandLine& line) {
  ViewWindow window(line.operand(), static_cast<int>(line.whole("--scale")), merged_catalogue(line.texts("--catalogue")));
  window.run();
  return 0;
}

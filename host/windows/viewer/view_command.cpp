#include "commands.h"
#include "view_window.h"

int view_command(const CommandLine& line) {
  ViewWindow window(line.operand(), static_cast<int>(line.whole("--scale")));
  window.run();
  return 0;
}

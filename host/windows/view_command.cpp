/*
 * Runs the view command: reads a module path and an optional scale from the arguments, then hands
 * both to a window and stays in its run until that returns. Bad arguments throw HostError before a
 * window is made.
 */
#include <cstdio>

#include "commands.h"
#include "scenario.h"
#include "view_window.h"

static const char help[] =
    "usage: gaugehost view MODULE [--scale N]\n"
    "Opens a window that runs the gauge live: update, generate and draw 25 times\n"
    "a second, each face pixel N x N (1 to 8, default 1). Clicks go through the\n"
    "module's mouse list; the panel beside the face sets the variables.\n"
    "Keys: Up/Down step the selected variable, Page Up/Page Down select one,\n"
    "Space or P pause, S save the frame as PNG, R reload the module from disk.\n";

int view_command(const Arguments& args) {
  std::string module;
  int scale = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (a == "--scale") {
      if (i + 1 >= args.size()) throw HostError("view: --scale needs a value");
      double n = parse_number(args[++i], "view --scale");
      // Written as a negated range so that NaN is refused too. The range is tested first, so
      // int(n) is computed only for a value that fits; 2.5 then fails because int(2.5) is 2.
      if (!(n >= 1 && n <= 8) || n != int(n)) throw HostError("view: --scale must be a whole number from 1 to 8");
      scale = int(n);
    } else if (module.empty() && !a.starts_with("-")) {
      module = a;
    } else {
      // A second bare word lands here as well, since module is already filled.
      throw HostError("view: unexpected argument \"" + a + "\"\n" + help);
    }
  }
  if (module.empty()) throw HostError(std::string("view: MODULE is required\n") + help);
  ViewWindow window(module, scale);
  window.run();
  return 0;
}

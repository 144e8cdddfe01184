/*
 * Draws one frame of a gauge into a PNG file. The arguments are read in one pass, with variable
 * settings going straight into the model, so the model already holds them when the session is
 * created on it. One tick then produces the frame that is written out.
 */
#include <cstdio>

#include "commands.h"
#include "gauge_session.h"
#include "png_file.h"
#include "scenario.h"

static const char help[] =
    "usage: gaugehost render MODULE [--set VAR=VALUE ...] -o OUT.png [--scale N]\n"
    "Loads and installs MODULE, sets the variables, draws one frame (update,\n"
    "generate, draw) and writes it as a PNG, each face pixel N x N (1 to 16).\n"
    "VAR is a variable number (decimal or 0x hex); VALUE a number.\n";

int render_command(const Arguments& args) {
  std::string module, out;
  int scale = 1;
  SimulatorModel model;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the option's value, so the loop does not read that value as an argument of its
    // own.
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw HostError("render: " + a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (a == "--set") {
      const std::string& setting = next();
      auto eq = setting.find('=');
      // The first equals sign splits the setting: 0x28=40 sets variable 0x28 to 40.
      if (eq == std::string::npos) throw HostError("render: --set takes VAR=VALUE, got \"" + setting + "\"");
      double var = parse_number(setting.substr(0, eq), "render --set variable");
      model.set(operand_u32(var), parse_number(setting.substr(eq + 1), "render --set value"));
    } else if (a == "-o") {
      out = next();
    } else if (a == "--scale") {
      scale = operand_s32(parse_number(next(), "render --scale"));
    } else if (module.empty() && !a.starts_with("-")) {
      module = a;
    } else {
      throw HostError(std::string("render: unexpected argument \"") + a + "\"\n" + help);
    }
  }
  // Checked after the loop because the arguments may come in any order.
  if (module.empty() || out.empty()) throw HostError(std::string("render: MODULE and -o OUT.png are required\n") + help);
  if (scale < 1 || scale > 16) throw HostError("render: --scale must be 1 to 16");
  GaugeSession session(module, model);
  session.tick();
  write_png(*session.host().frame(), out, scale);
  return 0;
}

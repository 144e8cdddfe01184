// gaugehost: a substitute panel host for Flight Simulator 98 gauge modules.
// It loads a module through the system loader, binds its panel services,
// drives its gauge, draws what the simulator would draw and turns clicks
// into events, knowing nothing of any gauge but its records.
#include <cstdio>
#include <cstring>

#include <windows.h>

#include "abi_guard.h"
#include "commands.h"
#include "host_error.h"
#include "panel_services_table.h"

static const char usage[] =
    "usage: gaugehost COMMAND ...\n"
    "  inspect MODULE                 print and validate every record of a module\n"
    "  render MODULE [--set VAR=VALUE ...] -o OUT.png [--scale N]\n"
    "                                 draw one frame of the gauge\n"
    "  run SCENARIO                   run a scenario file\n"
    "  bench MODULE [--frames N] [--set VAR=VALUE ...]\n"
    "                                 time frames against the pixel-copy floor\n"
    "  soak MODULE [--cycles N]       many whole lifecycles: no growth, no drift\n"
    "  view MODULE [--scale N]        run the gauge live in a window\n"
    "gaugehost COMMAND --help shows the command's own help.\n";

static void report_violation(const AbiViolation& v) {
  std::string message = "calling convention broken by " + std::string(v.what) + " (routine at " +
                        hex(reinterpret_cast<uintptr_t>(v.routine)) + "):";
  if (v.stack_error) message += " stack pointer off by " + std::to_string(v.stack_error) + " bytes;";
  if (v.x87_depth_change != v.x87_depth_expected)
    message += " x87 stack depth changed by " + std::to_string(v.x87_depth_change) + ", expected " +
               std::to_string(v.x87_depth_expected) + ";";
  if (v.control_before != v.control_after)
    message += " x87 control word " + hex(v.control_before) + " became " + hex(v.control_after) + ";";
  if (v.changed_registers) message += " callee-saved registers changed (mask " + hex(v.changed_registers) + ");";
  message.pop_back();
  stop_run(message);
}

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  set_abi_violation_handler(report_violation);
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::fputs(usage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  Arguments args(argv + 2, argv + argc);
  std::string command = argv[1];
  try {
    if (command == "inspect") return inspect_command(args);
    if (command == "render") return render_command(args);
    if (command == "bench") return bench_command(args);
    if (command == "run") return run_command(args);
    if (command == "soak") return soak_command(args);
    if (command == "view") return view_command(args);
    std::fprintf(stderr, "gaugehost: error: unknown command \"%s\"\n%s", command.c_str(), usage);
    return 2;
  } catch (const HostError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "gaugehost: error: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "gaugehost: error: %s\n", e.what());
    return 1;
  }
}

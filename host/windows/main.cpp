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
#include "loaded_module.h"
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

// A fault in a gauge module's own code, which no check could foresee (a
// routine that follows a broken pointer of the module's own data): one line
// and exit code 1. A fault anywhere else is gaugehost's own and stays a
// crash, for the fuzz to find.
static LONG WINAPI report_fault(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD& e = *info->ExceptionRecord;
  HMODULE owner = nullptr;
  char path[MAX_PATH] = "";
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCSTR>(e.ExceptionAddress), &owner) ||
      !is_loaded_gauge_module(owner))
    return EXCEPTION_CONTINUE_SEARCH;
  GetModuleFileNameA(owner, path, sizeof path);
  std::string message = std::string("the module ") + path + " faulted in its own code (exception " +
                        hex(e.ExceptionCode) + ") at " + hex(reinterpret_cast<uintptr_t>(e.ExceptionAddress));
  if (e.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && e.NumberParameters >= 2)
    message += std::string(e.ExceptionInformation[0] == 1 ? ", writing " : ", reading ") +
               hex(static_cast<uintptr_t>(e.ExceptionInformation[1]));
  stop_run(message);
}

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(report_fault);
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

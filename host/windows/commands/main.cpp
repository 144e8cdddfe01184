// gaugehost: a substitute panel host for Flight Simulator 98 gauge modules.
// It loads a module through the system loader, binds its service table,
// drives its gauge, draws what the simulator would draw and turns clicks
// into events, knowing nothing of any gauge but its records.
#include <windows.h>

#include "abi_guard.h"
#include "base/host_error.h"
#include "base/stop_run.h"
#include "commands.h"
#include "commands/bitmaps_command.h"
#include "commands/command_line.h"
#include "commands/program_entry.h"
#include "module/fault_messages.h"
#include "system_module_file.h"

static int run_command_line(const CommandLine& line) {
  switch (line.command().id) {
    case CommandId::inspect: return inspect_command(line);
    case CommandId::render: return render_command(line);
    case CommandId::watch: return watch_command(line);
    case CommandId::run: return run_command(line);
    case CommandId::bench: return bench_command(line);
    case CommandId::soak: return soak_command(line);
    case CommandId::view: return view_command(line);
    case CommandId::catalogue: return catalogue_command(line);
    case CommandId::bitmaps: return bitmaps_command(line);
  }
  throw HostError("command table and handlers disagree");
}

static void report_violation(const AbiViolation& v) { stop_run(abi_violation_message(v)); }

// A fault in a gauge module's own code, which no check could foresee (a
// routine that follows a broken pointer of the module's own data): one line
// and exit code 1. A fault anywhere else is gaugehost's own and stays a
// crash, for the fuzz to find.
static LONG WINAPI report_fault(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD& e = *info->ExceptionRecord;
  HMODULE owner = nullptr;
  // As long as a path can be: the module may have been loaded by a long one.
  // Static, since a fault may come from a stack that is nearly full.
  static char path[32768];
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCSTR>(e.ExceptionAddress), &owner) ||
      !is_loaded_gauge_module(owner))
    return EXCEPTION_CONTINUE_SEARCH;
  // Older loaders leave a cut name unterminated.
  DWORD length = GetModuleFileNameA(owner, path, sizeof path - 1);
  path[length] = '\0';
  std::optional<FaultedAccess> access;
  if (e.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && e.NumberParameters >= 2)
    access = FaultedAccess{.writing = e.ExceptionInformation[0] == 1, .address = e.ExceptionInformation[1]};
  stop_run(module_fault_message(path, e.ExceptionCode, reinterpret_cast<uintptr_t>(e.ExceptionAddress), access));
}

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(report_fault);
  set_abi_violation_handler(report_violation);
  return run_program(std::vector<std::string>(argv + 1, argv + argc), run_command_line);
}

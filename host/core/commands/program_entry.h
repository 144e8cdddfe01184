// gaugehost's way from its arguments to an exit code, bar the commands
// themselves: the usage when no command is named (exit 2) or help is
// asked for (exit 0), an unknown command (exit 2), a command's --help,
// and every failure as one line "gaugehost: error: ..." on standard error
// after what the command printed (exit 1).
#pragma once
#include <string>
#include <vector>

#include "commands/command_line.h"

// `arguments` without the program's name; `run` runs a checked command
// line and returns its exit code.
int run_program(const std::vector<std::string>& arguments, int (*run)(const CommandLine&));

// The handlers of gaugehost's commands, one per entry of the command table
// (command_line.h), which has already read and checked the arguments. Each
// returns the process exit code and throws HostError for input it cannot
// accept.
#pragma once
#include "commands/command_line.h"

int inspect_command(const CommandLine& line);
int bench_command(const CommandLine& line);
int render_command(const CommandLine& line);
int watch_command(const CommandLine& line);
int run_command(const CommandLine& line);
int soak_command(const CommandLine& line);
int view_command(const CommandLine& line);
int catalogue_command(const CommandLine& line);

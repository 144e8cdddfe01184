/*
 * Turns an argument list into an exit code: the first argument picks the command, the parser
 * checks the rest, and the callback gets only a line that parsed without asking for help.
 */
#include "commands/program_entry.h"

#include <cstdio>

#include "base/host_error.h"

int run_program(const std::vector<std::string>& arguments, int (*run)(const CommandLine&)) {
  // The empty test comes first because arguments[0] does not exist then.
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
    std::fputs(program_usage().c_str(), arguments.empty() ? stderr : stdout);
    return arguments.empty() ? 2 : 0;
  }
  const CommandSpec* command = find_command(arguments[0]);
  if (!command) {
    std::fprintf(stderr, "gaugehost: error: unknown command \"%s\"\n%s", arguments[0].c_str(), program_usage().c_str());
    return 2;
  }
  // The parser runs inside the try too, so its exceptions end in exit code 1 just like those of
  // run.
  try {
    CommandLine line = parse_command_line(*command, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (line.help()) {
      std::fputs(command_help(*command).c_str(), stdout);
      return 0;
    }
    return run(line);
  } catch (const std::exception& e) {
    // After what the command printed, as a terminal shows both.
    std::fflush(stdout);
    std::fprintf(stderr, "gaugehost: error: %s\n", e.what());
    return 1;
  }
}

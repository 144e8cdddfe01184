#include <cstdio>

#include "catalogue_file.h"
#include "commands.h"

int catalogue_command(const CommandLine& line) {
  std::fputs(print_catalogue(merged_catalogue(line.texts("--catalogue"))).c_str(), stdout);
  return 0;
}

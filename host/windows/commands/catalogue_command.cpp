#include <cstdio>

#include "commands.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"

int catalogue_command(const CommandLine& line) {
  std::fputs(print_catalogue(merged_catalogue(line.texts("--catalogue"))).c_str(), stdout);
  return 0;
}

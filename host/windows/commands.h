// The commands of gaugehost; each returns the process exit code and
// throws HostError for input it cannot accept.
#pragma once
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int inspect_command(const Arguments& args);
int bench_command(const Arguments& args);
int render_command(const Arguments& args);
int run_command(const Arguments& args);
int soak_command(const Arguments& args);
int view_command(const Arguments& args);

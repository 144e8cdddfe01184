// gaugehost watch: when to draw and what is drawn are picture_watch.h's;
// here the system's files, the folder of the module's copies, the wait
// between polls and Ctrl+C, after which the copies are removed.
#include <windows.h>

#include <atomic>
#include <cstdio>

#include "commands.h"
#include "commands/variable_settings.h"
#include "module/module_copies.h"
#include "run/picture_watch.h"
#include "system_copy_files.h"

namespace {

// As often as the viewer polls: ModuleFileWatch counts in its polls.
constexpr DWORD kPollMilliseconds = 250;

std::atomic<bool> stopping{false};

BOOL WINAPI stop_on_break(DWORD) {
  stopping = true;
  return TRUE;
}

void say(const std::string& line) {
  std::printf("gaugehost watch: %s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int watch_command(const CommandLine& line) {
  SystemCopyFiles files;
  ModuleCopies copies(files, line.operand(), copy_folder("watch"));
  PictureWatch watch(system_module_port(), copies,
                     {.files = model_files(line), .model = [&line] { return model_from(line); },
                      .out = line.text("-o"), .scale = static_cast<int>(line.whole("--scale"))},
                     [&files](const std::string& path) { return files.stamp(path); });
  SetConsoleCtrlHandler(stop_on_break, TRUE);
  say(watch.draw());
  while (!stopping) {
    Sleep(kPollMilliseconds);
    if (std::optional<std::string> said = watch.poll()) say(*said);
  }
  return 0;
}

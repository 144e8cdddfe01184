// gaugehost watch: when to draw and what is drawn are picture_watch.h's;
// here the system's files, the folders of the modules' copies, the wait
// between polls and Ctrl+C, after which the copies are removed.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "commands.h"
#include "commands/variable_settings.h"
#include "jobs/picture_watch.h"
#include "module_file/module_copies.h"
#include "module_file/module_file_watch.h"
#include "panel/loaded_face.h"
#include "system_copy_files.h"
#include "system_module_port.h"

namespace {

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
  FaceFiles target = face_files(line.operand());
  // A folder of copies per module: gaugehost-watch-PID, then -2, -3, ...
  std::vector<std::unique_ptr<ModuleCopies>> copies;
  std::vector<ModuleCopySource*> sources;
  for (const std::string& module : target.modules) {
    std::string folder = copy_folder("watch");
    if (!copies.empty()) folder.append("-").append(std::to_string(copies.size() + 1));
    sources.push_back(copies.emplace_back(std::make_unique<ModuleCopies>(files, module, folder)).get());
  }
  std::vector<std::string> watched = model_files(line);
  watched.insert(watched.end(), target.files.begin(), target.files.end());
  PictureWatch watch(system_module_port(), sources,
                     {.files = watched, .model = [&line] { return model_from(line); }, .out = line.text("-o"),
                      .scale = static_cast<int>(line.whole("--scale")), .panel = target.panel},
                     [&files](const std::string& path) { return files.stamp(path); });
  SetConsoleCtrlHandler(stop_on_break, TRUE);
  say(watch.draw());
  while (!stopping) {
    Sleep(ModuleFileWatch::kPollMilliseconds);
    if (std::optional<std::string> said = watch.poll()) say(*said);
  }
  return 0;
}

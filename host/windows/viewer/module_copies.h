// The viewer's private copies of its module file. The viewer loads a copy,
// never the file the build writes: a loaded library cannot be overwritten
// on Windows, so the build can replace the original while it is shown.
// Each copy lies in a folder of its own under the system's temporary
// folder, %TEMP%\gaugehost-view-PID\N\, keeping the original's name; they
// all go when the viewer ends.
//
// The original is polled (ModuleFileWatch): a change is copied once the
// build has stopped writing it and it holds a whole PE file.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "module/module_file_watch.h"

class ModuleCopies {
 public:
  // Reads the original and makes the first copy; throws HostError naming
  // the original when it cannot be read or is no whole PE file.
  explicit ModuleCopies(const std::string& original);
  // Removes every copy and their folders: unload the modules first.
  ~ModuleCopies();
  ModuleCopies(const ModuleCopies&) = delete;
  ModuleCopies& operator=(const ModuleCopies&) = delete;

  // A new copy of the original as it is now (the viewer's R key). Throws
  // HostError naming the original.
  std::string copy_now();
  // One poll of the original: a new copy when it changed and settled;
  // throws HostError once per change when it settled as no whole PE file.
  std::optional<std::string> poll();
  // The copy now loaded: every other one is removed.
  void keep(const std::string& copy);
  const std::string& kept() const { return kept_; }
  // A message about a copy, told about the original instead.
  std::string about_original(std::string message) const;

 private:
  std::string copy_of(const std::vector<uint8_t>& bytes);
  void remove(const std::string& copy);

  std::string original_;
  std::string folder_;
  std::vector<std::string> copies_;
  std::string kept_;
  int made_ = 0;
  ModuleFileWatch watch_;
};

// A module loaded through the system loader, as the simulator loads it:
// its image range and sections from the PE headers, and its two exports.
#pragma once
#include <windows.h>

#include <string>

#include "module_image.h"

// Whether a handle is that of a module a LoadedModule holds now.
bool is_loaded_gauge_module(HMODULE handle);

class LoadedModule {
 public:
  // Throws HostError when the file is missing, not a 32-bit Windows module,
  // or lacks either export.
  explicit LoadedModule(const std::string& path);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  HMODULE handle() const { return handle_; }
  const ModuleImage& image() const { return image_; }
  void* linkage() const { return linkage_; }
  void* import_table() const { return import_table_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  HMODULE handle_;
  ModuleImage image_;
  void* linkage_;
  void* import_table_;
};

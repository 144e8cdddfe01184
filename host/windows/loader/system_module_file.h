// A module loaded through the system loader, as the simulator loads it:
// its image range and sections from the PE headers, its two exports and its
// bitmap resources. gaugehost's ModuleFile (module_port.h).
#pragma once
#include <windows.h>

#include <string>

#include "module/module_port.h"
#include "records/module_image.h"
#include "resource_bitmaps.h"

// Whether a handle is that of a module a SystemModuleFile holds now.
bool is_loaded_gauge_module(HMODULE handle);

class SystemModuleFile : public ModuleFile {
 public:
  // Throws HostError when the file is missing, not a 32-bit Windows module,
  // or lacks either export, naming the path as given.
  explicit SystemModuleFile(const std::string& path);
  ~SystemModuleFile() override;
  SystemModuleFile(const SystemModuleFile&) = delete;
  SystemModuleFile& operator=(const SystemModuleFile&) = delete;

  HMODULE handle() const { return handle_; }
  const ModuleImage& image() const override { return image_; }
  void* linkage() const override { return linkage_; }
  void* import_table() const override { return import_table_; }
  const std::string& path() const override { return path_; }
  ResourceBitmaps& bitmaps() override { return bitmaps_; }
  std::vector<BitmapResource> bitmap_resources() const override { return bitmaps_.list(); }

 private:
  std::string written_;  // as the caller named it: what refusals show
  std::string path_;     // made whole: what the loader is handed
  HMODULE handle_;
  ModuleImage image_;
  void* linkage_;
  void* import_table_;
  ResourceBitmaps bitmaps_;
};

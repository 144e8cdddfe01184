// How the host gets at a module: the port through which gaugehost loads a
// gauge module, and the module as the rest of the host reads it. On
// Windows the system loader does it (host/windows/loader/); the tests hand
// in modules whose records are linked into the test program.
//
// A ModuleFile stays valid, and the addresses it hands out stay mapped,
// until it is destroyed; destroying it unloads the module.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/bitmap_source.h"
#include "elements/element_resources.h"
#include "records/module_image.h"

// A bitmap resource as the module's resource directory lists it.
struct BitmapResource {
  uint32_t resource_id;  // 0xFFFFFFFF for a named resource
  uint32_t size;         // bytes
};

class ModuleFile {
 public:
  virtual ~ModuleFile() = default;
  // The path it was loaded from, made whole (absolute) where the system
  // can.
  virtual const std::string& path() const = 0;
  // The image range and sections, for validation.
  virtual const ModuleImage& image() const = 0;
  // Its two exports, not yet validated.
  virtual void* linkage() const = 0;
  virtual void* import_table() const = 0;
  // Its bitmap resources, and every one its resource directory lists, in
  // resource order.
  virtual BitmapSource& bitmaps() = 0;
  virtual std::vector<BitmapResource> bitmap_resources() const = 0;
};

class ModulePort {
 public:
  virtual ~ModulePort() = default;
  // Throws HostError naming the path when the file is missing, is no
  // module, or lacks either export.
  virtual std::unique_ptr<ModuleFile> load(const std::string& path) = 0;
  // How this system draws string elements: one painter per loaded module,
  // which keeps what it needs across frames.
  virtual std::unique_ptr<TextPainter> text_painter() = 0;
};

#include "system_module_port.h"

#include "gdi_text_painter.h"
#include "system_module_file.h"

namespace {

class SystemModulePort : public ModulePort {
 public:
  std::unique_ptr<ModuleFile> load(const std::string& path) override { return std::make_unique<SystemModuleFile>(path); }
  std::unique_ptr<TextPainter> text_painter() override { return std::make_unique<GdiTextPainter>(); }
};

}  // namespace

ModulePort& system_module_port() {
  static SystemModulePort port;
  return port;
}

// gaugehost's module port: modules loaded by the system loader, strings
// drawn with GDI. The commands hand it to the host's core, which knows no
// port of its own.
#pragma once
#include "module/module_port.h"

ModulePort& system_module_port();

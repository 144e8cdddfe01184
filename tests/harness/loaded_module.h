// The built module named by GAUGE_MODULE_FILE, loaded once for the whole
// test program.
#pragma once
#include <windows.h>

HMODULE loaded_module();

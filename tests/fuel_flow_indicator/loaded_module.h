// The built module, loaded once for the whole test program.
#pragma once
#include <windows.h>

HMODULE loaded_module();

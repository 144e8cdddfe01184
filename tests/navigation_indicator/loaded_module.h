// The built ZEPT_NAVDIAL.gau, loaded once per test program.
#pragma once
#include <windows.h>

HMODULE navigation_indicator_module();

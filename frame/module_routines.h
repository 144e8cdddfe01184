// module_init and module_deinit: the host calls them around a module's life,
// in any order and any number of times; they have nothing to do.
#pragma once
#include "abi.h"

void GAUGE_CALL module_init();
void GAUGE_CALL module_deinit();

/*
 * Gives both host-called routines empty bodies, so repeated calls change nothing.
 */
#include "module_routines.h"

void GAUGE_CALL module_init() {}
void GAUGE_CALL module_deinit() {}

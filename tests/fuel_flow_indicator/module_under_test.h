// Where a record test finds the module it reads: the gauge's records linked
// into the test program (native build), or the built ZEPT_GPHDUAL.gau loaded
// with LoadLibrary (Windows build). Either way the test only walks pointers
// from the two exported records.
#pragma once
#include "module_records.h"

const ModuleLinkage* linkage_under_test();
const ImportEntry* import_table_under_test();

/*
 * Hands the tests the linked-in gauge's own Linkage and ImportTable.
 */
#include "engine_start_panel.h"
#include "module_under_test.h"

const ModuleLinkage* linkage_under_test() { return &Linkage; }
const ImportEntry* import_table_under_test() { return ImportTable; }

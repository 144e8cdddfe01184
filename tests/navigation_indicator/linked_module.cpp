/*
 * Hands out the two records that are linked into the program itself.
 */
#include "module_under_test.h"

extern "C" ModuleLinkage Linkage;
extern "C" ImportEntry ImportTable[2];

ModuleLinkage* linkage_under_test() { return &Linkage; }
ImportEntry* import_table_under_test() { return ImportTable; }

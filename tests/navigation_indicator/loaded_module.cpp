/*
 * Loads the module on the first request and finds both records by their export names. The handle
 * is never released, so record pointers stay valid; a failed load prints the error and aborts
 * instead of returning null.
 */
#include "loaded_module.h"

#include <cstdio>
#include <cstdlib>

#include "module_under_test.h"

HMODULE navigation_indicator_module() {
  static HMODULE module = [] {
    HMODULE m = LoadLibraryA(NAVIGATION_INDICATOR_MODULE);
    if (m == nullptr) {
      std::fprintf(stderr, "cannot load %s (error %lu)\n", NAVIGATION_INDICATOR_MODULE, GetLastError());
      std::abort();
    }
    return m;
  }();
  return module;
}

ModuleLinkage* linkage_under_test() {
  return reinterpret_cast<ModuleLinkage*>(GetProcAddress(navigation_indicator_module(), "Linkage"));
}

ImportEntry* import_table_under_test() {
  return reinterpret_cast<ImportEntry*>(GetProcAddress(navigation_indicator_module(), "ImportTable"));
}

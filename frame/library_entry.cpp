// The library entry routine: the module keeps no per-process or per-thread
// state, so every reason (attach, detach, thread attach, thread detach)
// succeeds and nothing is done.
#include <cstdint>

#include "abi.h"

extern "C" int32_t GAUGE_CALL gauge_library_entry(void* /*module*/, uint32_t /*reason*/,
                                                  void* /*reserved*/) {
  return 1;
}

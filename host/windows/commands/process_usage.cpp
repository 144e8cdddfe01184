/*
 * Takes one reading of the process's counters; each call asks again, and only the looked-up memory
 * routine is kept between calls.
 */
#include "process_usage.h"

#include <windows.h>
// After windows.h: the memory counters' types (the routine is looked up).
#include <psapi.h>

#include "allocation_counter.h"

ProcessUsage process_usage_now() {
  ProcessUsage u{live_allocations(), 0, 0, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), 0};
  DWORD handles = 0;
  GetProcessHandleCount(GetCurrentProcess(), &handles);
  u.handles = handles;
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  using Query = BOOL(WINAPI*)(HANDLE, PROCESS_MEMORY_COUNTERS*, DWORD);
  // The lookup runs on the first call only. kernel32.dll is asked first, and psapi.dll is loaded
  // only when that name is absent there.
  static Query query = [] {
    auto q = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo")));
    if (!q) q = reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("psapi.dll"), "GetProcessMemoryInfo")));
    return q;
  }();
  // With no routine found, or a failed query, both memory figures stay 0.
  if (query && query(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
    // Wine leaves PrivateUsage 0; its PagefileUsage counts the same pages.
    u.private_bytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    u.working_set = counters.WorkingSetSize;
  }
  return u;
}

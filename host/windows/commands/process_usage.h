// What soak reads of this process from Windows: live allocations (the
// allocation counter's), GDI objects, handles, private bytes and the
// working set.
#pragma once
#include "jobs/soak_cycles.h"

ProcessUsage process_usage_now();

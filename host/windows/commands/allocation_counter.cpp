/*
 * Wraps malloc and free, adjusting one atomic count while the number of open scopes is above zero,
 * so overlapping scopes share that count.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> open_scopes{0};
std::atomic<long> live{0};
}  // namespace

AllocationCounting::AllocationCounting() { ++open_scopes; }
AllocationCounting::~AllocationCounting() { --open_scopes; }

long live_allocations() { return live.load(); }

void* operator new(size_t size) {
  // malloc(0) may return null, which would be taken for a failure below.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (open_scopes.load(std::memory_order_relaxed)) ++live;
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  if (open_scopes.load(std::memory_order_relaxed)) --live;
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

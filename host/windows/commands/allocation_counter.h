// A count of live allocations through operator new, for soak: the number of
// operator new calls less the operator delete calls made while an
// AllocationCounting scope is open.
//
// To count, gaugehost replaces the program's operator new and delete
// (allocation_counter.cpp) with malloc and free; outside a scope they cost
// one relaxed load more than that and count nothing. Only the difference
// between two readings in one scope means anything: memory allocated
// before the scope and freed in it counts as -1.
#pragma once

class AllocationCounting {
 public:
  AllocationCounting();
  ~AllocationCounting();
  AllocationCounting(const AllocationCounting&) = delete;
  AllocationCounting& operator=(const AllocationCounting&) = delete;
};

long live_allocations();

// Windows test programs: GoogleTest's watcher thread is running before the
// first test.
//
// On Windows GoogleTest keeps its per-thread values (the stack of
// SCOPED_TRACE, the reporter of failures) with one watcher thread for each
// thread that has any, started when that thread's first value is made. A
// program that ends while its watcher is still starting can die of SIGSEGV
// under Wine after every test has passed: Wine stops the threads of an
// ending process, and a thread stopped inside its own start takes the whole
// process down, the more often the busier the machine. So the main thread's
// watcher is made here, before the first test, and the tests begin only once
// it runs: the loader calls this program's TLS callback on every thread that
// starts, before the thread's own routine. Compiled into every program that
// links GoogleTest (cmake/googletest.cmake).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// GoogleTest starts watchers only where it keeps per-thread values itself.
#if GTEST_IS_THREADSAFE && GTEST_OS_WINDOWS && !GTEST_HAS_MUTEX_AND_THREAD_LOCAL_

namespace {

volatile LONG threads_started = 0;
// Auto-reset: set after each count, so a waiter wakes to look again.
HANDLE thread_started = CreateEventA(nullptr, FALSE, FALSE, nullptr);

void NTAPI on_thread_event(PVOID /*module*/, DWORD reason, PVOID /*reserved*/) {
  if (reason != DLL_THREAD_ATTACH) return;
  InterlockedIncrement(&threads_started);
  if (thread_started != nullptr) SetEvent(thread_started);
}

class WatcherStartedFirst : public ::testing::Environment {
 public:
  void SetUp() override {
    if (thread_started == nullptr) {
      std::fprintf(stderr, "before the first test: cannot make the event that tells a thread started (error %lu)\n",
                   GetLastError());
      std::abort();
    }
    // The first SCOPED_TRACE of a thread makes its first per-thread value,
    // and with it the watcher; after it the main thread has its watcher,
    // made now or before. No test has run, so no other thread is made first.
    { SCOPED_TRACE("makes GoogleTest's watcher of the main thread"); }
    while (threads_started == 0) WaitForSingleObject(thread_started, INFINITE);
  }
};

}  // namespace

// The loader calls every callback of the sections .CRT$XLB to .CRT$XLY, in
// their order, on each thread's start and end.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK gauge_watcher_started_callback =
    on_thread_event;

// GoogleTest takes environments registered before main.
::testing::Environment* const gauge_watcher_started_first =
    ::testing::AddGlobalTestEnvironment(new WatcherStartedFirst);

#endif

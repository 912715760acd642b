/*
 * Replaces the global operator new to count each thread's allocations, and takes the heap and peak
 * memory figures from the C library and the system.
 */
#include "bench/memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

#ifndef __SANITIZE_ADDRESS__  // which brings its own
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
#endif

namespace fm::bench {

uint64_t AllocationCount() { return allocations; }

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks big enough for malloc to map separately appear in hblkhd and not in uordblks, so both
  // are added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace fm::bench

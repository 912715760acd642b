#pragma once

#include <cstdint>

namespace fm::bench {

/// How often this thread has called `new`.
uint64_t AllocationCount();
/// What the heap has handed out and not got back.
double HeapMegabytes();
/// The most memory that the whole process has held, shared libraries included.
double PeakResidentMegabytes();

}  // namespace fm::bench

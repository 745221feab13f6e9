#pragma once
// The number of allocations through operator new in the benchmarks binary
// so far: a routine that should allocate nothing is run between two reads.
#include <cstdint>

uint64_t AllocationCount();

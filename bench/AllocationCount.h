#pragma once
// Counts the heap allocations of the program it is linked into (it replaces the global operator new), so a
// benchmark can show how many a steady frame makes.
#include <cstdint>

namespace bench {

/// Allocations made through operator new since the program started.
uint64_t AllocationCount();

}  // namespace bench

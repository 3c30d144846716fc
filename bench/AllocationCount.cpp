/*
 * Replaces the program's global operator new and delete, so that each plain or aligned request
 * adds one to a shared counter before memory is taken from the C heap. Both paths hand out memory
 * that std::free accepts, which is why every delete form can be the same call.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
uint64_t g_allocations = 0;  // the benchmarks run on one thread

void* Allocate(std::size_t size) {
  ++g_allocations;
  // malloc may answer a zero size with null, which would be taken for exhaustion here, so an empty
  // request asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++g_allocations;
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc expects a multiple of the alignment, so the size is rounded up: 100 bytes at
  // alignment 64 become 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
uint64_t AllocationCount() { return g_allocations; }
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

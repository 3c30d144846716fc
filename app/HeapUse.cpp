/*
 * Replaces the global operator new and delete so that C++ allocations pass through a few helpers
 * that keep running counters. Count adds a block when it is taken and Give subtracts it when it is
 * released. Both measure with malloc_usable_size, so the two amounts match. HeapUse reads the
 * counters and words them for the log. With the address sanitizer the replacements are left out
 * and the counters stay zero.
 */
#include "app/HeapUse.h"

#include <atomic>
#include <cstdlib>
#include <fmt/format.h>
#include <malloc.h>
#include <new>
#include <sqlite3.h>

#if defined(__SANITIZE_ADDRESS__)
#define CROWD_COUNT_HEAP 0  // the sanitizer's own operator new checks every pairing; it stays in place
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a preprocessor without __has_feature could not parse the call in the
// same condition.
#define CROWD_COUNT_HEAP 0
#else
#define CROWD_COUNT_HEAP 1
#endif
#else
#define CROWD_COUNT_HEAP 1
#endif

namespace {

// Any thread may allocate (the audio device's, the driver's), so the counts are atomic.
std::atomic<std::size_t> g_now{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_allocations{0};

#if CROWD_COUNT_HEAP
void Count(void* block) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // fetch_add returns the total before the addition, so the size is added once more: 1000 held
  // plus a block of 24 gives 1024.
  const std::size_t now =
      g_now.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once another thread has stored a higher one:
  // with now at 900, a peak raised from 800 to 950 meanwhile is left alone.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
}

void* Take(std::size_t size, std::size_t alignment) {
  // aligned_alloc wants a multiple of the alignment, so 100 bytes at 64 become 128. Size 0 asks
  // malloc for one byte, since operator new must not return null for it.
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size ? size : 1);
  if (block) Count(block);
  return block;
}

void Give(void* block) {
  if (!block) return;
  // The size has to be read before the block is freed.
  g_now.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

void* TakeOrThrow(std::size_t size, std::size_t alignment) {
  while (true) {
    if (void* block = Take(size, alignment)) return block;
    // A new-handler may free memory, install another handler or throw, so the allocation is tried
    // again after each call; only without a handler does this throw.
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
#endif

}  // namespace

#if CROWD_COUNT_HEAP
void* operator new(std::size_t size) { return TakeOrThrow(size, 0); }
void* operator new[](std::size_t size) { return TakeOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return TakeOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return TakeOrThrow(size, static_cast<std::size_t>(a)); }
// The nothrow forms use Take directly, so a failure comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Take(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Take(size, static_cast<std::size_t>(a));
}
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
// Size and alignment arguments are ignored: the allocator knows the block, and free takes blocks
// of malloc and aligned_alloc alike.
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }
void operator delete(void* block, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Give(block); }
#endif

namespace app {

HeapUse HeapUse::Read() {
  // Three separate loads, so figures may differ by a moment while other threads allocate.
  return {g_now.load(std::memory_order_relaxed), g_peak.load(std::memory_order_relaxed),
          g_allocations.load(std::memory_order_relaxed), CROWD_COUNT_HEAP != 0};
}

std::string HeapUse::Describe() {
  const HeapUse heap = Read();
  constexpr double kMb = 1024.0 * 1024.0;
  // SQLite is C code and does not use operator new, so its memory is asked for separately.
  const std::string store = fmt::format("the store's heap {:.1f} MB", static_cast<double>(sqlite3_memory_used()) / kMb);
  if (!heap.counted) return "C++ heap not counted in this build; " + store;
  return fmt::format("C++ heap {:.1f} MB, at most {:.1f} MB; {}", static_cast<double>(heap.now) / kMb,
                     static_cast<double>(heap.peak) / kMb, store);
}

}  // namespace app

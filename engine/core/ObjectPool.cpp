#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <new>

namespace eng::ObjectPool {

namespace {

// Under the address sanitizer every object goes to the heap, so a read of a freed object is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Small sizes are rounded up to 16 bytes, the rest to whole cache lines, each block starting on one: what a frame
// reads of an object then sits in as few lines as its layout allows (a transform's in one).
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 1024;  // larger objects are few: they go to the heap
constexpr std::size_t kFirstChunk = 4096;
constexpr std::size_t kLargestChunk = 256 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  std::byte* next = nullptr;  // the unused rest of the newest chunk
  std::byte* end = nullptr;
  std::size_t chunkBytes = 0;  // grows as the class does, so a few objects of a size hold little memory
};

// One set per thread (each thread has its own engine); a block freed on another thread joins that thread's list.
thread_local SizeClass classes[kLargest / kGrain];

std::size_t BlockBytes(std::size_t bytes) {
  const std::size_t grain = bytes < kLine ? kGrain : kLine;
  return (bytes + grain - 1) / grain * grain;
}
std::size_t ClassOf(std::size_t bytes) { return BlockBytes(bytes) / kGrain - 1; }

void* Carve(SizeClass& c, std::size_t blockBytes) {
  if (static_cast<std::size_t>(c.end - c.next) < blockBytes) {
    c.chunkBytes = c.chunkBytes == 0 ? kFirstChunk : std::min(c.chunkBytes * 2, kLargestChunk);
    if (c.chunkBytes < blockBytes) c.chunkBytes = blockBytes;
    c.next = static_cast<std::byte*>(::operator new(c.chunkBytes, std::align_val_t{kLine}));
    c.end = c.next + c.chunkBytes;
  }
  void* block = c.next;
  c.next += blockBytes;
  return block;
}

}  // namespace

bool Pooled() { return kPooled; }

void* Allocate(std::size_t bytes) {
  if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  SizeClass& c = classes[ClassOf(bytes)];
  if (FreeBlock* block = c.free) {
    c.free = block->next;
    return block;
  }
  return Carve(c, BlockBytes(bytes));
}

void Free(void* block, std::size_t bytes) {
  if (!block) return;
  if (!kPooled || bytes == 0 || bytes > kLargest) {
    ::operator delete(block);  // the unsized form: every compiler declares it
    return;
  }
  SizeClass& c = classes[ClassOf(bytes)];
  c.free = new (block) FreeBlock{c.free};
}

}  // namespace eng::ObjectPool

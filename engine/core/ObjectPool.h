#pragma once
// ObjectPool: the memory of game objects and components, by size, carved from chunks of its own. Objects of one
// kind sit side by side in the order they were made, so the frame's walks over thousands of them stay in cache
// (the heap scatters them between everything else it hands out), and a freed block is reused by the next object
// of its size without asking the heap. Chunks are kept for the life of the thread.
#include <cstddef>

namespace eng::ObjectPool {

/// A block of at least `bytes` (aligned for any object of that size up to 16 bytes' alignment).
void* Allocate(std::size_t bytes);
/// Gives back a block that Allocate(bytes) handed out.
void Free(void* block, std::size_t bytes);
/// False where every block comes from the heap (under the address sanitizer, so it still sees freed objects).
bool Pooled();

}  // namespace eng::ObjectPool

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace {

struct Block {
  void* at;
  std::size_t bytes;
  unsigned char fill;
};

}  // namespace

// Many blocks of many sizes (past several chunks of each): every one is whole, none overlaps another, and each is
// aligned for what its size may hold (a cache line from 64 bytes up while pooled).
TEST(ObjectPool, BlocksOfEverySizeAreWholeApartAndAligned) {
  std::vector<Block> blocks;
  unsigned char fill = 1;
  for (std::size_t bytes : {1u, 16u, 24u, 63u, 64u, 65u, 200u, 320u, 1024u, 1025u, 5000u}) {
    for (int i = 0; i < 300; ++i) {
      void* at = eng::ObjectPool::Allocate(bytes);
      std::memset(at, fill, bytes);
      blocks.push_back({at, bytes, fill});
      fill = static_cast<unsigned char>(fill % 250 + 1);
    }
  }
  for (const Block& b : blocks) {
    const auto* bytes = static_cast<const unsigned char*>(b.at);
    for (std::size_t i = 0; i < b.bytes; ++i) ASSERT_EQ(bytes[i], b.fill) << b.bytes << "-byte block, byte " << i;
    const auto address = reinterpret_cast<std::uintptr_t>(b.at);
    EXPECT_EQ(address % 16, 0u) << b.bytes;
    if (eng::ObjectPool::Pooled() && b.bytes >= 64 && b.bytes <= 1024) {
      EXPECT_EQ(address % 64, 0u) << b.bytes;
    }
  }
  for (const Block& b : blocks) eng::ObjectPool::Free(b.at, b.bytes);
}

// A freed block is what the next object of its size class gets (sizes rounded to the same whole lines share one).
TEST(ObjectPool, AFreedBlockIsReusedByItsSizeClass) {
  if (!eng::ObjectPool::Pooled()) GTEST_SKIP() << "objects come from the heap in this build";
  void* first = eng::ObjectPool::Allocate(296);
  void* second = eng::ObjectPool::Allocate(296);
  EXPECT_NE(first, second);
  eng::ObjectPool::Free(first, 296);
  EXPECT_EQ(eng::ObjectPool::Allocate(300), first);
  void* other = eng::ObjectPool::Allocate(330);  // the next class up
  EXPECT_NE(other, first);
  eng::ObjectPool::Free(other, 330);
  eng::ObjectPool::Free(first, 300);
  eng::ObjectPool::Free(second, 296);
}

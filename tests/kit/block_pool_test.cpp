/*
 * Tests BlockPool, which hands out blocks of the size given to its constructor. Blocks held at
 * once must be distinct, keep their bytes and be aligned for uint64_t. A freed block must be
 * handed out next, deallocating nullptr must be accepted, and two threads allocating and freeing
 * at once must never share a block.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "block_pool.hpp"

namespace {

using hdi::core::internal::BlockPool;

TEST(BlockPool, BlocksInUseAtOnceAreDistinctAndHoldWhatIsWrittenToThem) {
  BlockPool pool(24);
  std::vector<void*> blocks;
  for (int i = 0; i < 5000; ++i) {
    blocks.push_back(pool.allocate());
    // Each block is filled with the low byte of its index, so overlapping blocks would show wrong
    // first or last bytes.
    std::memset(blocks.back(), i & 0xff, 24);
  }
  EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    ASSERT_EQ(bytes[0], i & 0xff);
    ASSERT_EQ(bytes[23], i & 0xff);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % alignof(std::uint64_t), 0u);
  }
  for (void* block : blocks) pool.deallocate(block);
}

TEST(BlockPool, AFreedBlockIsHandedOutAgain) {
  BlockPool pool(32);
  void* kept = pool.allocate();
  void* freed = pool.allocate();
  pool.deallocate(freed);
  EXPECT_EQ(pool.allocate(), freed);
  pool.deallocate(freed);
  pool.deallocate(kept);
  pool.deallocate(nullptr);
}

TEST(BlockPool, ThreadsTakeAndGiveBackBlocksWithoutSharingOne) {
  BlockPool pool(16);
  auto churn = [&pool] {
    for (int round = 0; round < 200; ++round) {
      std::vector<void*> mine;
      for (int i = 0; i < 50; ++i) {
        mine.push_back(pool.allocate());
        // Each block stores its own address; reading back any other address means another thread
        // was given the same block.
        std::memcpy(mine.back(), &mine.back(), sizeof(void*));
      }
      for (void* block : mine) {
        void* written = nullptr;
        std::memcpy(&written, block, sizeof(void*));
        ASSERT_EQ(written, block);
        pool.deallocate(block);
      }
    }
  };
  std::thread a(churn);
  std::thread b(churn);
  a.join();
  b.join();
}

}  // namespace

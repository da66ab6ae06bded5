#include "block_pool.hpp"

#include <algorithm>
#include <new>
#include <thread>

namespace hdi::core::internal {
namespace {

constexpr std::size_t kBlocksPerSlab = 2048;

}  // namespace

// Held for a handful of instructions, and hardly ever by two threads at once.
class BlockPool::Lock {
 public:
  explicit Lock(std::atomic_flag& busy) : busy_(busy) {
    while (busy_.test_and_set(std::memory_order_acquire)) {
      std::this_thread::yield();
    }
  }
  ~Lock() { busy_.clear(std::memory_order_release); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::atomic_flag& busy_;
};

BlockPool::BlockPool(std::size_t blockSize) : blockSize_(std::max(blockSize, sizeof(FreeBlock))) {}

BlockPool::~BlockPool() = default;

void* BlockPool::allocate() {
  const Lock lock(busy_);
  if (free_ != nullptr) {
    FreeBlock* block = free_;
    free_ = block->next;
    ++inUse_;
    return block;
  }
  if (untouched_ == 0) {
    slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize_ * kBlocksPerSlab));
    untouched_ = kBlocksPerSlab;
  }
  --untouched_;
  ++inUse_;
  return slabs_.back().get() + (kBlocksPerSlab - 1 - untouched_) * blockSize_;
}

void BlockPool::deallocate(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  const Lock lock(busy_);
  if (--inUse_ == 0) {
    // Every block is free again: start over in the first slab.
    slabs_.resize(1);
    free_ = nullptr;
    untouched_ = kBlocksPerSlab;
    return;
  }
  free_ = new (block) FreeBlock{free_};
}

}  // namespace hdi::core::internal

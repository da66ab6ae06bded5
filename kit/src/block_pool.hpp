// Memory for many small objects of one size that come and go together, such as the art handles of
// one command over a whole document: blocks carved from slabs, so that each costs a few
// instructions instead of a general allocation and free. [any-thread]
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace hdi::core::internal {

class BlockPool {
 public:
  explicit BlockPool(std::size_t blockSize);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  // Throws std::bad_alloc.
  void* allocate();
  // A block from allocate(). When none is left in use, all slabs but one go back to the system.
  void deallocate(void* block) noexcept;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  class Lock;

  const std::size_t blockSize_;
  std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
  FreeBlock* free_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
  std::size_t untouched_ = 0;  // blocks at the end of the last slab never handed out
  std::size_t inUse_ = 0;
};

}  // namespace hdi::core::internal

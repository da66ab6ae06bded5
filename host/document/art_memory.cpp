#include "host/document/art_memory.hpp"

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace host::art_memory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every object gets its own allocation, so that a use
// after free is caught however soon its block would be reused.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Blocks come in steps of the alignment, up to the size of a path's segments
// of ten anchors; larger ones are rare enough for the general allocator.
constexpr std::size_t kStep = kAlignment;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kSlabBytes = std::size_t{64} << 10;

class Pool {
 public:
  explicit Pool(std::size_t blockSize)
      : blockSize_(blockSize), blocksPerSlab_(kSlabBytes / blockSize) {}

  void* allocate() {
    if (free_) {
      FreeBlock* block = free_;
      free_ = block->next;
      ++inUse_;
      return block;
    }
    if (untouched_ == 0) {
      slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize_ * blocksPerSlab_));
      untouched_ = blocksPerSlab_;
    }
    --untouched_;
    ++inUse_;
    return slabs_.back().get() + (blocksPerSlab_ - 1 - untouched_) * blockSize_;
  }

  void deallocate(void* block) noexcept {
    if (--inUse_ == 0) {
      // Nothing of this size is left: the memory goes back, but for one slab to start over in.
      slabs_.resize(1);
      free_ = nullptr;
      untouched_ = blocksPerSlab_;
      return;
    }
    free_ = ::new (block) FreeBlock{free_};
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static_assert(kStep >= sizeof(FreeBlock) && kStep >= alignof(FreeBlock));

  std::size_t blockSize_;
  std::size_t blocksPerSlab_;
  FreeBlock* free_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
  std::size_t untouched_ = 0;  // blocks at the end of the last slab never handed out
  std::size_t inUse_ = 0;
};

class Pools {
 public:
  Pools() {
    for (std::size_t i = 0; i < pools_.size(); ++i) pools_[i].emplace((i + 1) * kStep);
  }
  // The pool for blocks of size bytes, null for a size no pool serves.
  Pool* of(std::size_t size) {
    if (size == 0 || size > kLargest) return nullptr;
    return &*pools_[(size - 1) / kStep];
  }

 private:
  std::array<std::optional<Pool>, kLargest / kStep> pools_;
};

Pools& pools() {
  // Never destroyed: objects with static lifetime may hold art that is freed
  // after this file's statics would have been.
  alignas(Pools) static std::byte storage[sizeof(Pools)];
  static Pools* const made = ::new (storage) Pools();
  return *made;
}

}  // namespace

void* allocate(std::size_t size) {
  Pool* pool = kPooled ? pools().of(size) : nullptr;
  return pool ? pool->allocate() : ::operator new(size);
}

void deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  Pool* pool = kPooled ? pools().of(size) : nullptr;
  if (pool) {
    pool->deallocate(block);
  } else {
    ::operator delete(block, size);
  }
}

}  // namespace host::art_memory

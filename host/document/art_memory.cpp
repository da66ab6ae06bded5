#include "host/document/art_memory.hpp"

#include <memory>
#include <new>
#include <vector>

#include "host/document/document.hpp"

namespace host::art_memory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every art gets its own allocation, so that a use
// after free is caught however soon its block would be reused.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

class Pool {
 public:
  void* allocate() {
    if (free_) {
      FreeBlock* block = free_;
      free_ = block->next;
      ++inUse_;
      return block;
    }
    if (untouched_ == 0) {
      slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize * kBlocksPerSlab));
      untouched_ = kBlocksPerSlab;
    }
    --untouched_;
    ++inUse_;
    return slabs_.back().get() + (kBlocksPerSlab - 1 - untouched_) * kBlockSize;
  }

  void deallocate(void* block) noexcept {
    if (--inUse_ == 0) {
      // No art is left: the memory goes back, but for one slab to start over in.
      slabs_.resize(1);
      free_ = nullptr;
      untouched_ = kBlocksPerSlab;
      return;
    }
    free_ = ::new (block) FreeBlock{free_};
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kBlockSize = sizeof(Art);
  static constexpr std::size_t kBlocksPerSlab = 4096;
  static_assert(kBlockSize >= sizeof(FreeBlock) && kBlockSize % alignof(Art) == 0);
  static_assert(alignof(Art) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  FreeBlock* free_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
  std::size_t untouched_ = 0;  // blocks at the end of the last slab never handed out
  std::size_t inUse_ = 0;
};

Pool& pool() {
  // Never destroyed: art held by objects with static lifetime may be freed
  // after this file's statics would have been.
  alignas(Pool) static std::byte storage[sizeof(Pool)];
  static Pool* const made = ::new (storage) Pool();
  return *made;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size != sizeof(Art)) return ::operator new(size);
  return pool().allocate();
}

void deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size != sizeof(Art)) {
    ::operator delete(block, size);
    return;
  }
  pool().deallocate(block);
}

}  // namespace host::art_memory

// Memory for art and the segments it holds. A document holds millions of small
// objects that are made as a file is read and freed together when it closes:
// each is a block carved from a slab of blocks of its size, without the general
// allocator's header and rounding, and freeing a document does not walk the
// allocator's lists once per object. [main thread, as the document is]
#pragma once

#include <cstddef>

namespace host::art_memory {

// What every block is aligned to: enough for art and points, and no padding
// on objects whose size is a multiple of 8.
inline constexpr std::size_t kAlignment = 8;

// Memory for size bytes, aligned to kAlignment; throws std::bad_alloc.
void* allocate(std::size_t size);
// Memory from allocate(size), with the same size; nothing for null.
void deallocate(void* block, std::size_t size) noexcept;

}  // namespace host::art_memory

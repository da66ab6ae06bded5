// Memory for art. A document holds millions of art objects of one size that
// are made as a file is read and freed together when it closes: each is a block
// carved from a slab, without the general allocator's header and rounding, and
// freeing a document does not walk the allocator's lists once per art.
// [main thread, as the document is]
#pragma once

#include <cstddef>

namespace host::art_memory {

// Memory for one object of size bytes; throws std::bad_alloc.
void* allocate(std::size_t size);
// Memory from allocate(size), with the same size.
void deallocate(void* block, std::size_t size) noexcept;

}  // namespace host::art_memory

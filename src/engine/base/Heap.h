#pragma once

#include <malloc.h>

namespace dusk {

// Left to itself, the allocator learns to keep blocks of an image's size, and never gives them back.
inline void returnLargeBlocksToTheSystem() { mallopt(M_MMAP_THRESHOLD, 512 * 1024); }

// Gives back the gaps that a scene has left in the heap.
inline void trimHeap() { malloc_trim(0); }

}  // namespace dusk

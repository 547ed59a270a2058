#pragma once

#include <malloc.h>

namespace dusk {

// Left to itself, the allocator learns to keep blocks of an image's size, and never gives them back.
inline void returnLargeBlocksToTheSystem() { mallopt(M_MMAP_THRESHOLD, 512 * 1024); }

// A thread that finds the other arenas busy is given one of its own, and what is freed in an arena stays
// there in pieces. With dozens of helper threads the arenas held megabytes, more after every battle. The game
// allocates on its main thread, and its helpers (the built-in server, loading, the network) are seldom busy
// at once, so the process keeps two arenas.
inline void shareFewArenas() { mallopt(M_ARENA_MAX, 2); }

// Gives back the gaps that a scene has left in the heap.
inline void trimHeap() { malloc_trim(0); }

// While kept, memory freed at the top of the heap stays with the process, up to about what one busy frame of
// the software renderer takes and frees again (a crowded battle's grows and frees some 8 MB); otherwise the
// allocator hands it back at once. Handing it back and faulting it in again costs a crowded battle a sixth of
// its frame, but kept over a scene change it would add to the peak.
inline void keepWorkingMemory(bool keep) {
  constexpr int kBusyFrame = 16 * 1024 * 1024;
  constexpr int kUsual = 128 * 1024;  // the allocator's own default
  mallopt(M_TRIM_THRESHOLD, keep ? kBusyFrame : kUsual);
}

}  // namespace dusk

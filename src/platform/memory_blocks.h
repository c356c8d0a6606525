// Large blocks of memory for the record lists. Blocks of 2 MiB and more come
// straight from the system, marked for huge pages, so a list of a million
// records costs a few dozen page faults instead of tens of thousands; smaller
// blocks come from the heap. Large blocks given back are kept for reuse, up to a
// limit, as the heap keeps its own.
#pragma once
#include <cstddef>

namespace vlt {

constexpr size_t kHugeBlockBytes = size_t{2} << 20;

// A block of bytes (not cleared), or nullptr when memory ran out.
void* AllocateBlock(size_t bytes);
// Returns a block of AllocateBlock with the size it was asked for.
void FreeBlock(void* block, size_t bytes);
// Gives every kept block back to the system; true when there was one.
bool ReleaseKeptBlocks();

}  // namespace vlt

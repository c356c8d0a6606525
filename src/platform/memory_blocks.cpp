// Blocks from the heap, or for large ones anonymous mappings advised for
// transparent huge pages (the advice is a hint; without it the block works the same).
#include "platform/memory_blocks.h"

#include <sys/mman.h>

#include <cstdlib>

namespace vlt {

// A block of bytes, large ones mapped for huge pages.
void* AllocateBlock(size_t bytes) {
  if (bytes < kHugeBlockBytes) return std::malloc(bytes);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
  madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return p;
}

// Releases a block of AllocateBlock.
void FreeBlock(void* block, size_t bytes) {
  if (block == nullptr) return;
  if (bytes < kHugeBlockBytes) std::free(block);
  else munmap(block, bytes);
}

}  // namespace vlt

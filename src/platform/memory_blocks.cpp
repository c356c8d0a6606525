// Blocks from the heap, or for large ones anonymous mappings advised for
// transparent huge pages (the advice is a hint; without it the block works the same).
// Large blocks given back are kept, up to 256 MiB, for the next one asked of their
// size, as the heap keeps what is freed into it: a file read again, or the other
// file of a pair, takes memory the system need not clear again. Blocks over that
// go back to the system.
#include "platform/memory_blocks.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <new>

namespace vlt {

namespace {

constexpr size_t kMostKeptBytes = size_t{256} << 20;

// A kept block, its header written into the block itself.
struct KeptBlock {
  KeptBlock* next;
  size_t bytes;
};

struct KeptBlocks {
  std::mutex lock;
  KeptBlock* first = nullptr;
  size_t bytes = 0;
};

KeptBlocks& Kept() {
  static KeptBlocks kept;
  return kept;
}

// A kept block of exactly that size, or nullptr.
void* TakeKept(size_t bytes) {
  KeptBlocks& k = Kept();
  std::lock_guard<std::mutex> hold(k.lock);
  for (KeptBlock** at = &k.first; *at != nullptr; at = &(*at)->next) {
    if ((*at)->bytes != bytes) continue;
    KeptBlock* b = *at;
    *at = b->next;
    k.bytes -= bytes;
    return b;
  }
  return nullptr;
}

// True when the block is kept; false when that would pass the limit.
bool Keep(void* block, size_t bytes) {
  KeptBlocks& k = Kept();
  std::lock_guard<std::mutex> hold(k.lock);
  if (k.bytes + bytes > kMostKeptBytes) return false;
  k.first = new (block) KeptBlock{k.first, bytes};
  k.bytes += bytes;
  return true;
}

}  // namespace

bool ReleaseKeptBlocks() {
  KeptBlocks& k = Kept();
  std::lock_guard<std::mutex> hold(k.lock);
  const bool any = k.first != nullptr;
  while (k.first != nullptr) {
    KeptBlock* b = k.first;
    k.first = b->next;
    munmap(b, b->bytes);
  }
  k.bytes = 0;
  return any;
}

// A block of bytes, large ones kept from before or mapped for huge pages. When the
// system has no more, the kept blocks of other sizes go back to it first.
void* AllocateBlock(size_t bytes) {
  if (bytes < kHugeBlockBytes) return std::malloc(bytes);
  if (void* kept = TakeKept(bytes)) return kept;
  auto map = [bytes] {
    return mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  };
  void* p = map();
  if (p == MAP_FAILED && ReleaseKeptBlocks()) p = map();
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
  else if (!Keep(block, bytes)) munmap(block, bytes);
}

}  // namespace vlt

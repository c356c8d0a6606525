// Blocks of record nodes. Each block is one allocation holding a count of
// nodes; nodes are handed out from the newest block until it is full. Blocks
// start at 1 KiB and double up to 4 MiB, so an empty list costs little and a
// list of a million records a few dozen blocks, about the node's own size per
// record.
#include "calc/records/node_pool.h"

#include <algorithm>
#include <new>

#include "platform/memory_blocks.h"

namespace vlt {

namespace {

constexpr size_t kFirstBlockBytes = 1024;
constexpr size_t kLargestBlockBytes = 2 * kHugeBlockBytes;

struct NodeBlock {
  NodeBlock* older;
  size_t bytes;
  size_t capacity;
  size_t used;
  RecordNode* Node(size_t i) { return reinterpret_cast<RecordNode*>(this + 1) + i; }
};
static_assert(sizeof(NodeBlock) % alignof(RecordNode) == 0);

}  // namespace

struct NodePool {
  NodeBlock* newest = nullptr;
  RecordNode* freeChain = nullptr;  // released nodes, linked by next

  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  // Every block goes back with the nodes in it.
  ~NodePool() {
    for (NodeBlock* b = newest; b != nullptr;) {
      NodeBlock* older = b->older;
      FreeBlock(b, b->bytes);
      b = older;
    }
  }
};

// Releases a list's pool with every node in it.
void NodePoolRelease::operator()(NodePool* pool) const { delete pool; }

namespace {

// The list's pool, made on first use; nullptr when memory ran out.
NodePool* PoolOf(RecordList& list) {
  if (list.pool == nullptr) list.pool.reset(new (std::nothrow) NodePool);
  return list.pool.get();
}

// The newest block when it has room, else a new one; nullptr when memory ran out.
NodeBlock* BlockWithRoom(NodePool& p) {
  NodeBlock* b = p.newest;
  if (b != nullptr && b->used < b->capacity) return b;
  size_t bytes = b == nullptr ? kFirstBlockBytes : std::min(b->bytes * 2, kLargestBlockBytes);
  void* mem = AllocateBlock(bytes);
  if (mem == nullptr) return nullptr;
  p.newest = new (mem) NodeBlock{p.newest, bytes, (bytes - sizeof(NodeBlock)) / sizeof(RecordNode), 0};
  return p.newest;
}

}  // namespace

RecordNode* NewNode(RecordList& list) {
  NodePool* p = PoolOf(list);
  if (p == nullptr) return nullptr;
  RecordNode* n = p->freeChain;
  if (n != nullptr) {
    p->freeChain = n->next;
  } else {
    NodeBlock* b = BlockWithRoom(*p);
    if (b == nullptr) return nullptr;
    n = b->Node(b->used++);
  }
  return new (n) RecordNode;
}

RecordNode* NewNodeRun(RecordList& list, size_t want, size_t& got) {
  got = 0;
  NodePool* p = PoolOf(list);
  NodeBlock* b = p == nullptr ? nullptr : BlockWithRoom(*p);
  if (b == nullptr) return nullptr;
  got = std::min(want, b->capacity - b->used);
  RecordNode* run = b->Node(b->used);
  b->used += got;
  return run;
}

void ReleaseNode(RecordList& list, RecordNode* node) {
  node->next = list.pool->freeChain;
  list.pool->freeChain = node;
}

}  // namespace vlt

// The doubly linked record list. Every node holds one record and comes from
// the list's node pool; Head, Current and Tail point into the chain. A list is
// never without nodes: an empty list is a single BlankRecord (item 0, blank
// texts, numbers 0).
#include <utility>

#include "calc/records/node_pool.h"
#include "calc/records/records.h"

namespace vlt {

namespace {

// Makes the node a BlankRecord: every byte zero, texts blank, links null.
void Blank(RecordNode& n) {
  std::memset(n.bytes, 0, sizeof n.bytes);
  std::memset(n.bytes + dfr::PartNumber, ' ', kPartNumberWidth);
  std::memset(n.bytes + dfr::Manufacturer, ' ', kManufacturerWidth);
  n.next = n.prev = nullptr;
}

}  // namespace

// Takes over the other list's nodes; the other list is left without nodes.
RecordList::RecordList(RecordList&& other) noexcept
    : kind(other.kind),
      head(std::exchange(other.head, nullptr)),
      current(std::exchange(other.current, nullptr)),
      tail(std::exchange(other.tail, nullptr)),
      pool(std::move(other.pool)) {}

// Releases this list's nodes and takes over the other list's.
RecordList& RecordList::operator=(RecordList&& other) noexcept {
  if (this != &other) {
    kind = other.kind;
    head = std::exchange(other.head, nullptr);
    current = std::exchange(other.current, nullptr);
    tail = std::exchange(other.tail, nullptr);
    pool = std::move(other.pool);
  }
  return *this;
}

// A list of one BlankRecord; all three pointers null when memory ran out.
RecordList CreateEmptyList(FileKind kind) {
  RecordList list;
  list.kind = kind;
  RecordNode* n = NewNode(list);
  if (n == nullptr) return list;
  Blank(*n);
  list.head = list.current = list.tail = n;
  return list;
}

// True when the list holds no data: its Tail has an ItemNumber of 0 or below.
bool IsBlank(const RecordList& list) {
  return list.tail == nullptr || ItemNumber(*list.tail) <= 0;
}

// Releases every node from Head to Tail with the pool; the list is left without nodes.
void FreeList(RecordList& list) {
  list.pool.reset();
  list.head = list.current = list.tail = nullptr;
}

// The number of nodes from Head to Tail.
int64_t CountNodes(const RecordList& list) {
  int64_t count = 0;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) ++count;
  return count;
}

// A new node after Tail, or the BlankRecord of an empty list; nullptr when memory ran out.
RecordNode* AppendRecord(RecordList& list) {
  if (list.head != nullptr && list.head == list.tail && ItemNumber(*list.head) == 0) {
    Blank(*list.head);
    list.current = list.head;
    return list.head;
  }
  RecordNode* n = NewNode(list);
  if (n == nullptr) return nullptr;
  Blank(*n);
  n->prev = list.tail;
  if (list.tail != nullptr) list.tail->next = n;
  else list.head = n;
  list.tail = list.current = n;
  return n;
}

// Unlinks and releases node; the only node of a list becomes its BlankRecord instead.
void DeleteRecord(RecordList& list, RecordNode* node) {
  if (node == list.head && node == list.tail) {
    Blank(*node);
    list.current = node;
    return;
  }
  if (node->prev != nullptr) node->prev->next = node->next;
  else list.head = node->next;
  if (node->next != nullptr) node->next->prev = node->prev;
  else list.tail = node->prev;
  if (list.current == node) list.current = node->next != nullptr ? node->next : node->prev;
  ReleaseNode(list, node);
}

}  // namespace vlt

// The node pool of a record list: blocks of nodes, the first small and each next
// one twice as large up to a limit, handed out in order; deleted nodes wait on a
// free chain for reuse. The list owns its pool; releasing the pool releases every
// node at once.
#pragma once
#include <cstddef>

#include "calc/records/records.h"

namespace vlt {

// A fresh node of the list (BlankRecord bytes are not set: every byte zero, links
// null), its pool made on first use; nullptr when memory ran out.
RecordNode* NewNode(RecordList& list);
// Up to `want` fresh nodes side by side (at least one, `got` says how many), for
// filling a list fast: nothing in them is set, links included. nullptr when memory
// ran out.
RecordNode* NewNodeRun(RecordList& list, size_t want, size_t& got);
// Gives a node that is no longer linked back to its list's pool.
void ReleaseNode(RecordList& list, RecordNode* node);

}  // namespace vlt

// The node pool of a record list: blocks of nodes, the first small and each next
// one twice as large up to a limit, handed out in order; deleted nodes wait on a
// free chain for reuse. The list owns its pool; releasing the pool releases every
// node at once.
#pragma once
#include "calc/data/records.h"

namespace vlt {

// A fresh node of the list (BlankRecord bytes are not set: every byte zero, links
// null), its pool made on first use; nullptr when memory ran out.
RecordNode* NewNode(RecordList& list);
// Gives a node that is no longer linked back to its list's pool.
void ReleaseNode(RecordList& list, RecordNode* node);

}  // namespace vlt

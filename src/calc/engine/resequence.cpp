// Resequencing: every record of a list gets its place in the list as its item
// number, nothing else changes. Item numbers are 16-bit: a list of more than
// 32767 records gives 32767 to every record from there on, so that no item
// number wraps round to zero or below, which would make the list read as empty
// and the file be deleted as empty at closing.
#include "calc/engine/resequence.h"

namespace vlt {

namespace {

constexpr int16_t kLastItemNumber = 32767;

}  // namespace

// Numbers the records 1, 2, 3, ... from Head to Tail and marks the file changed.
int16_t Resequence(FileState& file) {
  RecordList& list = file.list;
  int16_t item = 0;
  for (RecordNode* n = list.head; n != nullptr; n = n->next) {
    if (item < kLastItemNumber) ++item;
    SetItemNumber(*n, item);
    if (n == list.tail) break;
  }
  file.isChanged = true;
  return item;
}

}  // namespace vlt

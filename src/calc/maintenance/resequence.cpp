// Resequencing: every record of a list gets its place in the list as its item
// number, nothing else changes. Item numbers are 16-bit: a list of more than
// 32767 records gives 32767 to every record from there on, so that no item
// number wraps round to zero or below, which would make the list read as empty
// and the file be deleted as empty at closing.
#include "calc/maintenance/resequence.h"

#include "calc/maintenance/maintenance_windows.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"

namespace vlt {

namespace {

constexpr int16_t kLastItemNumber = 32767;

// Numbers the records 1, 2, 3, ... from Head to Tail; the last number given.
int16_t RenumberItems(RecordList& list) {
  int16_t item = 0;
  for (RecordNode* n = list.head; n != nullptr; n = n->next) {
    if (item < kLastItemNumber) ++item;
    SetItemNumber(*n, item);
    if (n == list.tail) break;
  }
  return item;
}

}  // namespace

// Renumbers the list, marks the file changed and shows the confirmation box.
void ResequenceItemNumbers(CalcContext& c, FileState& file) {
  const int16_t last = RenumberItems(file.list);
  file.isChanged = true;
  Toolkit& tk = c.tk;
  ShowBox(tk, win::kResequenced,
          {"", " *** Item numbers resequenced ***",
           "      Last Item number = " + FormatInt(last, 2), ""},
          KeyWait(9));
}

}  // namespace vlt

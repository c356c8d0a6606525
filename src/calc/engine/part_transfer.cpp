/*
 * Passes part data both ways between a DataFile record and the DataBase, and derives item numbers
 * from the preceding record.
 */
#include "calc/engine/part_transfer.h"

namespace vlt {

namespace {
constexpr int16_t kLastItemNumber = 32767;
}  // namespace

int16_t NextItemNumber(const RecordNode& n) {
  if (n.prev == nullptr) return 1;
  const int16_t previous = ItemNumber(*n.prev);
  return previous < kLastItemNumber ? static_cast<int16_t>(previous + 1) : kLastItemNumber;
}

void TakeKnownPart(const RecordNode& found, double assignedVcc, RecordNode& record) {
  CopyPartFromDataBase(found, record);
  SetAssignedVcc(record, assignedVcc);
}

void AddPartToDataBase(const RecordNode& entered, RecordNode& prepared, FileState& dataBase) {
  // Reads prepared.prev, so the record must already be linked at the DataBase's end; after item 41
  // it becomes 42.
  SetItemNumber(prepared, NextItemNumber(prepared));
  SetPartNumber(prepared, PartNumber(entered));
  CopyPartFields(entered, FileKind::DataFile, prepared, FileKind::DataBase);
  dataBase.isChanged = true;
}

}  // namespace vlt

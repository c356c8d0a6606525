/*
 * Brings a slot's DataFile into memory, or starts a new one, under a lock on its name.
 * OpenDataFile locks and opens, then LoadDataFile reads through ReadSlot, closes the handle and
 * drops the lock unless the file proved to be a DataFile. CreateDataFile goes the other way round,
 * locking only once the header is written and closed.
 */
#include "calc/engine/data_file_open.h"

#include "platform/real6.h"

namespace vlt {

namespace {

// Reads record 0 and, for a DataFile, the records after it into the slot's list.
FileKind ReadSlot(DosFile& f, FileState& slot, const FileHooks& hooks) {
  uint8_t header[kDataFileRecordSize];
  if (DosRead(f, header, 1) != dos::kOk) return FileKind::Unrecognized;
  slot.assignedVcc = Real6ToDouble(header + dfr::AssignedVcc);
  const FileKind kind = RecogniseHeader(header);
  if (kind != FileKind::DataFile) return kind;
  if (ReadList(f, slot.list, hooks.progress, hooks.user) != dos::kOk) return FileKind::Unrecognized;
  if (!IsBlank(slot.list)) slot.isEmpty = false;
  return FileKind::DataFile;
}

}  // namespace

DosStatus LockForWriting(Dos& d, const std::string& name) {
  DosStatus rc = DosLockFile(d, name);
  return rc == dos::kSharingViolation ? rc : DosStatus();
}

DosStatus OpenDataFile(Dos& d, FileState& slot, DosFile& f) {
  if (slot.list.head == nullptr) slot.list = CreateEmptyList(FileKind::DataFile);
  DosStatus rc = LockForWriting(d, slot.name);
  if (rc.ok()) rc = DosOpenRead(d, slot.name, kDataFileRecordSize, f);
  if (!rc.ok() && rc != dos::kSharingViolation) DosUnlockFile(d, slot.name);
  return rc;
}

Loaded LoadDataFile(Dos& d, DosFile& f, FileState& slot, const FileHooks& hooks) {
  // Record 0 is the header, so a file of 11 records announces 10.
  if (hooks.begin) hooks.begin(DosFileSize(f) - 1);
  const FileKind kind = ReadSlot(f, slot, hooks);
  // Measured here because it needs f still open.
  const int64_t partial = PartialRecordBytes(f, FileKind::DataFile);
  DosClose(f);
  if (kind != FileKind::DataFile) {
    DosUnlockFile(d, slot.name);
    return {kind, 0};
  }
  return {kind, partial};
}

DosStatus CreateDataFile(Dos& d, FileState& slot) {
  DosFile f;
  DosStatus rc = DosCreate(d, slot.name, kDataFileRecordSize, f);
  if (!rc.ok()) return rc;
  uint8_t header[kDataFileRecordSize];
  MakeHeader(FileKind::DataFile, slot.assignedVcc, header);
  rc = DosWrite(f, header, 1);
  const DosStatus closed = DosClose(f);
  if (!rc.ok()) return rc;
  // A failure that shows only at the close also fails the create, before the lock is requested.
  if (!closed.ok()) return closed;
  DosLockFile(d, slot.name);
  slot.isEmpty = true;
  return rc;
}

}  // namespace vlt

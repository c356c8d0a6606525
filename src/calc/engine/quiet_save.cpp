/*
 * Writes back each changed, named list without asking anything, and counts the failures. A failure
 * does not stop the files after it, and isChanged stays set even after a successful write.
 */
#include "calc/engine/quiet_save.h"

#include "calc/engine/list_save.h"

namespace vlt {

namespace {

// Writes one file's list without its unfinished record; a DOS code.
DosStatus WriteQuietly(Dos& d, FileState& f, FileKind kind) {
  RecordList& list = f.list;
  if (list.head == nullptr) return dos::kOk;
  RecordNode* keepTail = list.tail;
  if (f.unfinished != nullptr) {
    if (f.unfinished == list.head) return dos::kOk;  // nothing completed to save
    // Only the tail moves; the node stays linked. With three records and the third unfinished, the
    // second becomes the tail and two are written.
    list.tail = f.unfinished->prev;
  }
  DosFile out;
  DosStatus rc = CreateSaveTarget(d, f, kind, out);
  if (rc.ok()) rc = WriteList(out, list, kind == FileKind::DataFile ? f.assignedVcc : 0);
  // Restored whether or not the write succeeded, so the list again ends at the record being
  // filled.
  list.tail = keepTail;
  return rc;
}

}  // namespace

int SaveChangedListsQuietly(Dos& d, DataState& data) {
  int failed = 0;
  for (Slot slot : kInputSlots) {
    FileState& s = data.File(slot);
    if (!s.isChanged || s.name.empty()) continue;
    if (!WriteQuietly(d, s, FileKind::DataFile).ok()) ++failed;
  }
  FileState& db = data.dataBase;
  if (db.isChanged && !db.unreadable && !db.name.empty() && !WriteQuietly(d, db, FileKind::DataBase).ok())
    ++failed;
  return failed;
}

}  // namespace vlt

// Saving changed lists when a signal ends the program.
#include "calc/data/ending_save.h"

namespace vlt {

namespace {

// Writes one file's list without its unfinished record; a DOS code.
int WriteQuietly(Dos& d, FileState& f, FileKind kind, double assignedVcc) {
  RecordList& list = f.list;
  if (list.head == nullptr) return dos::kOk;
  RecordNode* keepTail = list.tail;
  if (f.unfinished != nullptr) {
    if (f.unfinished == list.head) return dos::kOk;  // nothing completed to save
    list.tail = f.unfinished->prev;
  }
  DosFile out;
  const ReplaceOptions o{f.readUnlocked.hostPath.empty() ? nullptr : &f.readUnlocked};
  int rc = DosCreate(d, f.name, RecordSize(kind), out, o);
  if (rc == dos::kOk) rc = WriteList(out, list, assignedVcc);
  list.tail = keepTail;
  return rc;
}

void EndingSaveHook(void* user, int /*sig*/) { SaveChangedListsQuietly(*static_cast<CalcContext*>(user)); }

}  // namespace

int SaveChangedListsQuietly(CalcContext& c) {
  int failed = 0;
  for (Slot slot : kInputSlots) {
    FileState& s = c.data.File(slot);
    if (!s.isChanged || s.name.empty()) continue;
    if (WriteQuietly(c.pf.dos, s, FileKind::DataFile, s.assignedVcc) != dos::kOk) ++failed;
  }
  FileState& db = c.data.dataBase;
  if (db.isChanged && !db.unreadable && !db.name.empty() &&
      WriteQuietly(c.pf.dos, db, FileKind::DataBase, 0) != dos::kOk) {
    ++failed;
  }
  return failed;
}

void ArmEndingSave(CalcContext& c) {
  if (c.pf.console == nullptr) return;
  c.pf.console->onEndingSignal = EndingSaveHook;
  c.pf.console->endingSignalUser = &c;
}

void DisarmEndingSave(CalcContext& c) {
  if (c.pf.console == nullptr) return;
  c.pf.console->onEndingSignal = nullptr;
  c.pf.console->endingSignalUser = nullptr;
}

}  // namespace vlt

#include "calc/engine/data_base_open.h"

#include "calc/engine/directory_search.h"

namespace vlt {

namespace {
constexpr char kDataBaseFileName[] = "CHIP.BSE";
}  // namespace

std::string FindDataBase(const Dos& d, bool appendAvailable, const std::string& appendPath) {
  std::string name = kDataBaseFileName;
  DosFindInfo info;
  if (appendAvailable && DosFindFirst(d, name, info) != dos::kOk) {
    const std::string found = SearchDirectories(d, appendPath, name);
    if (!found.empty()) name = found;
  }
  return DosExpand(d, name);
}

DosStatus OpenDataBase(Dos& d, FileState& db, bool locked, DosFile& f) {
  if (db.list.head == nullptr) db.list = CreateEmptyList(FileKind::DataBase);
  db.isChanged = false;
  const DosStatus rc = DosOpenRead(d, db.name, kDataBaseRecordSize, f);
  if (rc.ok() && !locked) {
    // Held by another program for writing: a save asks for another name first.
    db.readUnlocked = DosFileIdentity(f);
    db.unreadable = true;
  }
  if (rc.ok()) return rc;
  db.isEmpty = true;
  if (rc != dos::kFileNotFound) db.unreadable = true;
  return rc;
}

DataBaseLoaded LoadDataBase(DosFile& f, FileState& db, const FileHooks& hooks) {
  uint8_t header[kDataFileRecordSize];
  DosStatus rc = DosRead(f, header, 1);
  if (rc == dos::kReadPastEnd) return {DataBaseEnd::Empty, {}, 0};
  if (!rc.ok()) {
    db.unreadable = true;
    return {DataBaseEnd::Failed, rc, 0};
  }
  // A header of any other kind is read over as it stands.
  if (RecogniseHeader(header) == FileKind::DataFile) {
    db.unreadable = true;
    return {DataBaseEnd::DataFile, {}, 0};
  }
  if (hooks.begin) hooks.begin(DosFileSize(f) - 1);
  rc = ReadList(f, db.list, hooks.progress, hooks.user);
  if (!rc.ok()) db.unreadable = true;  // the list stays as it was: never save over the file
  if (!IsBlank(db.list)) db.isEmpty = false;
  return {DataBaseEnd::Loaded, rc, rc.ok() ? PartialRecordBytes(f, FileKind::DataBase) : 0};
}

}  // namespace vlt

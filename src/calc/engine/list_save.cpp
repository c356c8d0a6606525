/*
 * Saves a list in one attempt and reports the outcome as a variant. SaveList goes from the
 * unreadable check through the room estimate and the create to the write, and moves the lock only
 * after the write succeeded. It leaves isChanged and wasSaved as they are, so those are the
 * caller's to update.
 */
#include "calc/engine/list_save.h"

namespace vlt {

namespace {
constexpr int64_t kSpareBytes = 1024;
}  // namespace

int SaveFailureCode(const SaveOutcome& o) {
  if (std::holds_alternative<DiskFull>(o)) return dos::kDiskFull;
  if (const CreateFailed* f = std::get_if<CreateFailed>(&o)) return f->status.code();
  if (const NeedsName* n = std::get_if<NeedsName>(&o)) return n->status.code();
  return dos::kOk;
}

int64_t BytesNeeded(const RecordList& list, FileKind kind) {
  // The + 1 is the header, which takes one record's size: 10 records need 11 * RecordSize(kind).
  return (CountNodes(list) + 1) * RecordSize(kind);
}

bool HasRoomFor(const Dos& d, const FileState& file, FileKind kind) {
  const std::string full = DosExpand(d, file.name);
  if (full.empty() || full[0] < 'A' || full[0] > 'Z') return false;
  const int64_t freeBytes = DosDiskFree(d, full[0] - 'A' + 1);
  // A negative free count means no room. If the file needs 5000 bytes, 6024 free is enough and
  // 6023 is not.
  return freeBytes >= 0 && freeBytes - BytesNeeded(file.list, kind) >= kSpareBytes;
}

DosStatus CreateSaveTarget(Dos& d, const FileState& file, FileKind kind, DosFile& f) {
  // An empty hostPath means no identity was recorded, so the replacement is made without comparing
  // the file.
  const ReplaceOptions o{file.readUnlocked.hostPath.empty() ? nullptr : &file.readUnlocked};
  return DosCreate(d, file.name, RecordSize(kind), f, o);
}

SaveOutcome SaveList(Dos& d, FileState& file, FileKind kind, const std::string& lockedName,
                     const FileHooks& hooks) {
  if (file.unreadable) return NeedsName{dos::kAccessDenied};
  if (!HasRoomFor(d, file, kind)) return DiskFull{BytesNeeded(file.list, kind)};
  DosFile f;
  DosStatus rc = CreateSaveTarget(d, file, kind, f);
  if (!rc.ok()) return CreateFailed{rc};
  if (hooks.begin) hooks.begin(CountNodes(file.list));
  const double vcc = kind == FileKind::DataFile ? file.assignedVcc : 0;
  rc = WriteList(f, file.list, vcc, hooks.progress, hooks.user);
  if (!rc.ok()) return NeedsName{rc};
  if (file.name != lockedName) DosUnlockFile(d, lockedName);
  // The recorded identity is dropped only once the lock is held; until then CreateSaveTarget goes
  // on comparing the file with it.
  if (DosLockFile(d, file.name) == dos::kOk) file.readUnlocked = {};
  return Saved{};
}

}  // namespace vlt

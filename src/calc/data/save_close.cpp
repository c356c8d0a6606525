// Writing a changed list back to its file, whole. The saver first estimates
// the room on the target drive; a file that cannot be written where it
// belongs (no room, a failed create, a failed write) goes to the must-save
// prompt for another name, and the save starts again there. The file is
// written through a temporary file, so a write that fails part-way leaves the
// old file whole. A DataBase that could not be read at start-up is never
// written over: its first save asks for another name, and one read while
// another program held it is written back only while it is as it was read. The
// saved file is held locked afterwards, as the file it was loaded from was.
#include "calc/data/save_close.h"

#include "calc/data/dos_errors.h"
#include "calc/data/must_save_prompt.h"
#include "calc/data/progress_bar.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int64_t kSpareBytes = 1024;
constexpr size_t kShownNameMax = 50;

// What differs between saving a DataFile and the DataBase.
struct SaveJob {
  FileState& file;
  FileKind kind;
  double assignedVcc;
  int errorRow;  // screen row of the DOS error boxes
};

// Creates the file, asking Retry where the error allows; 101 without room.
int CreateTarget(CalcContext& c, const SaveJob& job, DosFile& f) {
  if (!HasRoomFor(c, job.file, job.kind)) return dos::kDiskFull;
  // A file read while another program held it is replaced only while it is still as it
  // was read (33 otherwise, which has no box: the must-save prompt follows).
  const ReplaceOptions o{job.file.readUnlocked.hostPath.empty() ? nullptr : &job.file.readUnlocked};
  return RetryOnError(c.tk, kDosErrors, job.errorRow,
                      [&] { return DosCreate(c.pf.dos, job.file.name, RecordSize(job.kind), f, o); });
}

// Writes the list into the created file inside the Writing to disk box; the DOS code.
int WriteWithBox(CalcContext& c, const SaveJob& job, DosFile& f) {
  Toolkit& tk = c.tk;
  std::string shown = job.file.name.substr(0, kShownNameMax);
  OpenWritingToDiskBox(tk, shown);
  ProgressBar bar{&tk, 21, 2, 0, CountNodes(job.file.list)};
  int rc = WriteList(f, job.file.list, job.assignedVcc, DrawProgress, &bar);
  if (rc != dos::kOk) {
    CloseWindow(tk);
    return rc;
  }
  GotoXY(tk, 1, WhereY(tk));
  ClrEol(tk);
  WriteLn(tk, " " + shown);
  GotoXY(tk, 3, 3);
  WriteLn(tk, "-updated and closed");
  if (job.kind == FileKind::DataBase && job.file.isEmpty) Write(tk, "   file is empty");
  Pause(c.pf, 1000);
  CloseWindow(tk);
  return dos::kOk;
}

// Saves one file, asking for other names until it is written; false after an abort.
bool SaveList(CalcContext& c, const SaveJob& job, Slot slot) {
  const std::string firstName = job.file.name;
  for (;;) {
    int rc = dos::kAccessDenied;
    if (!job.file.unreadable) {
      DosFile f;
      rc = CreateTarget(c, job, f);
      if (rc == dos::kOk) rc = WriteWithBox(c, job, f);
      if (rc == dos::kOk) {
        // The file the list now belongs to stays locked; one it left is let go.
        if (job.file.name != firstName) DosUnlockFile(c.pf.dos, firstName);
        if (DosLockFile(c.pf.dos, job.file.name) == dos::kOk) job.file.readUnlocked = {};
        return true;
      }
    }
    if (job.kind == FileKind::DataFile) {
      AskNewDataFileName(c, slot, rc);
    } else if (!AskNewDataBaseName(c, rc)) {
      return false;
    }
  }
}

}  // namespace

// True when the file's drive has 1024 bytes to spare beyond the file.
bool HasRoomFor(CalcContext& c, const FileState& file, FileKind kind) {
  std::string full = DosExpand(c.pf.dos, file.name);
  if (full.empty() || full[0] < 'A' || full[0] > 'Z') return false;
  int64_t needed = (CountNodes(file.list) + 1) * RecordSize(kind);
  int64_t freeBytes = DosDiskFree(c.pf.dos, full[0] - 'A' + 1);
  return freeBytes >= 0 && freeBytes - needed >= kSpareBytes;
}

// Writes the slot's list to the slot's file; the name may change at the must-save prompt.
void SaveDataFile(CalcContext& c, Slot slot) {
  FileState& s = c.data.File(slot);
  SaveList(c, SaveJob{s, FileKind::DataFile, s.assignedVcc, 10}, slot);
}

// Writes the DataBase list to DataBaseName; may set programAborted while CHIP.BSE is created.
void SaveDataBase(CalcContext& c) {
  SaveList(c, SaveJob{c.data.dataBase, FileKind::DataBase, 0, 14}, Slot::DataBase);
}

}  // namespace vlt

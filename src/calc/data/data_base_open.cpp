// Opening the DataBase CHIP.BSE at start-up. The name is looked for in the
// current directory, then along APPEND, and kept as a full path. A missing
// file is created through the DataBase save; a zero-length file is an empty
// DataBase; a file that exists but cannot be opened or read, or that holds a
// DataFile, leaves the DataBase empty and marked unreadable, so the first
// save asks for another name instead of writing the list over it. CHIP.BSE is
// held locked for as long as the program runs; one that another program holds
// is read and marked the same way, so its changes go to another file, or back
// into it only while nobody changed it since it was read. The bytes of a
// partial last record are left out, after a box has said so.
#include "calc/data/data_windows.h"
#include "calc/data/dos_errors.h"
#include "calc/data/file_names.h"
#include "calc/data/open_input.h"
#include "calc/data/progress_bar.h"
#include "calc/data/save_close.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr char kDataBaseFileName[] = "CHIP.BSE";

// The box after a missing CHIP.BSE was created.
void ShowDataBaseCreated(Toolkit& tk) {
  ShowBox(tk, win::kDataBaseCreated,
          {"", " CHIP.BSE (DataBase file) missing in current directory",
           "          - file is created and closed; ready for input", ""},
          KeyWait(20));
}

// The box of a CHIP.BSE shorter than one record.
void ShowDataBaseEmpty(Toolkit& tk) {
  ShowBox(tk, win::kDataBaseEmpty,
          {"", " CHIP.BSE (DataBase file) is empty", "          - ready for input", ""},
          KeyWait(12));
}

// CHIP.BSE here, else along APPEND, as a full path.
std::string ResolveDataBaseName(CalcContext& c) {
  std::string name = kDataBaseFileName;
  if (!FileExists(c, name) && c.data.appendAvailable) {
    std::string found = SearchDirectories(c, c.data.appendPath, name);
    if (!found.empty()) name = found;
  }
  return DosExpand(c.pf.dos, name);
}

}  // namespace

// Reads, creates or reports CHIP.BSE and leaves the DataBase list and flags set.
void OpenDataBaseFile(CalcContext& c) {
  FileState& db = c.data.dataBase;
  if (db.list.head == nullptr) db.list = CreateEmptyList(FileKind::DataBase);
  db.name = ResolveDataBaseName(c);
  // Held by another program for writing: read it, but ask for another name to save to.
  const bool locked = LockForWriting(c, db.name, 16);
  int rc = dos::kOk;
  RetryOnError(c.tk, kDosErrors, 16, [&] {
    DosFile f;
    rc = DosOpenRead(c.pf.dos, db.name, kDataBaseRecordSize, f);
    if (rc == dos::kOk) {
      if (!locked) db.readUnlocked = DosFileIdentity(f);
      LoadDataBase(c, f);
      DosClose(f);
      return rc;
    }
    db.isEmpty = true;
    if (rc == dos::kFileNotFound) return dos::kOk;  // created below
    db.unreadable = true;
    return rc;
  });
  if (rc == dos::kFileNotFound) {
    SaveDataBase(c);
    if (c.shell.programAborted) return;
    ShowDataBaseCreated(c.tk);
  }
  if (!locked) db.unreadable = true;
  db.isChanged = false;
  Pause(c.pf, 100);
}

// Reads the opened CHIP.BSE into the DataBase list, with the Reading box and its bar.
void LoadDataBase(CalcContext& c, DosFile& f) {
  FileState& db = c.data.dataBase;
  uint8_t header[kDataFileRecordSize];
  int rc = DosRead(f, header, 1);
  if (rc == dos::kReadPastEnd) {
    ShowDataBaseEmpty(c.tk);
    return;
  }
  if (rc != dos::kOk) {
    db.unreadable = true;
    return;
  }
  // A DataFile copied over CHIP.BSE is kept: the DataBase goes on empty and its first
  // save asks for another name. A header of any other kind is read over as it stands.
  if (RecogniseHeader(header) == FileKind::DataFile) {
    db.unreadable = true;
    ShowFileReadError(c.tk, ReadErrorForm::DataFileAsDataBase);
    return;
  }
  HideCursor(c.tk);
  OpenWindow(c.tk, win::kReadingDataBase);
  GotoXY(c.tk, 1, 2);
  Write(c.tk, "  Reading CHIP.BSE...");
  ProgressBar bar{&c.tk, 22, 1, 2, DosFileSize(f) - 1};
  rc = ReadList(f, db.list, DrawProgress, &bar);
  if (rc != dos::kOk) db.unreadable = true;  // the list stays as it was: never save over the file
  if (!IsBlank(db.list)) db.isEmpty = false;
  CloseWindow(c.tk);
  const int64_t partial = PartialRecordBytes(f, FileKind::DataBase);
  if (rc == dos::kOk && partial > 0) ShowPartialRecord(c.tk, " CHIP.BSE", partial);
  Pause(c.pf, 100);
}

}  // namespace vlt

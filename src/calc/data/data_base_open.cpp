// Opening the DataBase CHIP.BSE at start-up, on the engine's open: the
// Reading CHIP.BSE box with its bar, the boxes of an empty CHIP.BSE, of one
// that holds a DataFile and of a partial last record, and a missing CHIP.BSE
// created through the DataBase save, with a box saying so. A lock another
// program holds and a failed open show their DOS error box with Retry.
#include "calc/data/data_windows.h"
#include "calc/data/dos_errors.h"
#include "calc/data/open_input.h"
#include "calc/data/progress_bar.h"
#include "calc/data/save_close.h"
#include "calc/engine/data_base_open.h"
#include "calc/engine/data_file_open.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kErrorRow = 16;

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

}  // namespace

// The Reading CHIP.BSE box opens once the header is known to be a DataBase's.
void ReadDataBaseFile(Toolkit& tk, FileState& db, DosFile& f) {
  ProgressBar bar{&tk, 22, 1, 2};
  bool reading = false;
  FileHooks hooks{[&](int64_t records) {
                    HideCursor(tk);
                    OpenWindow(tk, win::kReadingDataBase);
                    GotoXY(tk, 1, 2);
                    Write(tk, "  Reading CHIP.BSE...");
                    bar.records = records;
                    reading = true;
                  },
                  DrawProgress, &bar};
  const DataBaseLoaded l = LoadDataBase(f, db, hooks);
  if (l.end == DataBaseEnd::Empty) ShowDataBaseEmpty(tk);
  if (l.end == DataBaseEnd::DataFile) ShowFileReadError(tk, ReadErrorForm::DataFileAsDataBase);
  if (!reading) return;
  CloseWindow(tk);
  if (l.partialBytes > 0) ShowPartialRecord(tk, " CHIP.BSE", l.partialBytes);
  Pause(*tk.pf, 100);
}

// Reads, creates or reports CHIP.BSE and leaves the DataBase list and flags set; Aborted
// after Esc at the prompt for a place to create it.
InputEnd OpenDataBaseFile(Toolkit& tk, DataState& data) {
  FileState& db = data.dataBase;
  Dos& d = tk.pf->dos;
  db.name = FindDataBase(d, data.appendAvailable, data.appendPath);
  // Held by another program for writing: read it, but ask for another name to save to.
  const bool locked =
      RetryOnError(tk, kDosErrors, kErrorRow, [&] { return LockForWriting(d, db.name); }) == dos::kOk;
  int rc = dos::kOk;
  RetryOnError(tk, kDosErrors, kErrorRow, [&] {
    DosFile f;
    rc = OpenDataBase(d, db, locked, f);
    if (rc == dos::kOk) ReadDataBaseFile(tk, db, f);
    return rc == dos::kFileNotFound ? dos::kOk : rc;  // created below
  });
  if (rc == dos::kFileNotFound) {
    if (SaveDataBase(tk, data) == SaveEnd::Aborted) return InputEnd::Aborted;
    ShowDataBaseCreated(tk);
  }
  Pause(*tk.pf, 100);
  return InputEnd::Ready;
}

}  // namespace vlt

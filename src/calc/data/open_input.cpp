// Opening the file of one input slot once its name was checked, on the
// engine's open: the Reading box while an existing DataFile is read into the
// slot's list (a DataBase or any other file is refused with a FILE READ ERROR
// box), the File does not exist question and the ASSIGNED Vcc prompt before a
// missing one is created, and the outcome told in a short box (a partial
// record at the end, which is left out, in a box of its own). A lock another
// program holds, and a failed open or create, show their DOS error box with
// Retry.
#include "calc/data/open_input.h"

#include "calc/data/data_windows.h"
#include "calc/data/dos_errors.h"
#include "calc/data/progress_bar.h"
#include "calc/engine/data_file_open.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kErrorRow = 14;

// The box of a DataFile that holds no records.
void ShowInputEmpty(Toolkit& tk) {
  ShowBox(tk, win::kInputEmpty, {"", " Input file is empty;", " file is ready for input", ""},
          KeyWait(5));
}

}  // namespace

FileKind ReadInputFile(Toolkit& tk, FileState& slot, DosFile& f) {
  ProgressBar bar{&tk, 13, 2, 0};
  FileHooks hooks{[&](int64_t records) {
                    OpenReadingBox(tk);
                    bar.records = records;
                  },
                  DrawProgress, &bar};
  const Loaded l = LoadDataFile(tk.pf->dos, f, slot, hooks);
  CloseWindow(tk);
  if (l.kind == FileKind::DataFile && l.partialBytes > 0) ShowPartialRecord(tk, " Input file", l.partialBytes);
  if (l.kind == FileKind::DataBase) ShowFileReadError(tk, ReadErrorForm::DataBaseInput);
  if (l.kind == FileKind::Unrecognized) ShowFileReadError(tk, ReadErrorForm::UnrecognizedInput);
  return l.kind;
}

void ShowPartialRecord(Toolkit& tk, const std::string& what, int64_t bytes) {
  const std::string count = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  ShowBox(tk, win::kPartialRecord,
          {"", what + " ends in " + count, " of an incomplete record:", " they are left out, and a save",
           " writes the file without them", ""},
          KeyWait(8));
}

// Opens and loads, or creates, the checked file of a slot; true when the slot is settled.
bool OpenInputSlot(Toolkit& tk, FileState& s) {
  Dos& d = tk.pf->dos;
  DosFile f;
  int rc = dos::kOk;
  // A missing file is no error here: the user is asked whether to create it.
  RetryOnError(tk, kDosErrors, kErrorRow, [&] {
    rc = OpenDataFile(d, s, f);
    return rc == dos::kFileNotFound ? dos::kOk : rc;
  });
  if (rc == dos::kOk) {
    if (ReadInputFile(tk, s, f) != FileKind::DataFile) return false;
    if (s.isEmpty) ShowInputEmpty(tk);
    ShowFileReadAndClosed(tk);
    return true;
  }
  if (rc != dos::kFileNotFound || !IsDefaultYes(AskFileDoesNotExist(tk))) return false;
  AskAssignedVcc(tk, s);
  if (RetryOnError(tk, kDosErrors, kErrorRow, [&] { return CreateDataFile(d, s); }) != dos::kOk)
    return false;
  ShowFileCreatedAndClosed(tk);
  return true;
}

}  // namespace vlt

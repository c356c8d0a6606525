// Opening the file of one input slot once its name was checked: an existing
// DataFile is read into the slot's list (a DataBase or any other file is
// refused with a FILE READ ERROR box), a missing one is created with the
// ASSIGNED Vcc the user types, and the outcome is told in a short box (a
// partial record at the end, which is left out, in a box of its own). The
// file is closed again before this returns; only its lock stays, until the
// slot is given up, so a second program cannot load it for writing too.
#include "calc/data/open_input.h"

#include "calc/data/data_windows.h"
#include "calc/data/dos_errors.h"
#include "calc/data/progress_bar.h"
#include "platform/real6.h"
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

void ShowPartialRecord(Toolkit& tk, const std::string& what, int64_t bytes) {
  const std::string count = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  ShowBox(tk, win::kPartialRecord,
          {"", what + " ends in " + count, " of an incomplete record:", " they are left out, and a save",
           " writes the file without them", ""},
          KeyWait(8));
}

// Takes the lock of a file the program will write back, asking Retry while another
// program holds it (DOS error 32); false when the user gave up. A file that cannot be
// locked for another reason is left to the open that follows.
bool LockForWriting(CalcContext& c, const std::string& name, int row) {
  return RetryOnError(c.tk, kDosErrors, row, [&] {
           const int rc = DosLockFile(c.pf.dos, name);
           return rc == dos::kSharingViolation ? rc : dos::kOk;
         }) == dos::kOk;
}

namespace {

// Opens the slot's file for reading, retrying while the user asks for it; the DOS code.
// A missing file is no error here: its caller asks whether to create it.
int OpenForReading(CalcContext& c, const std::string& name, DosFile& f) {
  int rc = dos::kOk;
  RetryOnError(c.tk, kDosErrors, kErrorRow, [&] {
    rc = DosOpenRead(c.pf.dos, name, kDataFileRecordSize, f);
    return rc == dos::kFileNotFound ? dos::kOk : rc;
  });
  return rc;
}

// Reads an opened file into the slot; true when it was a DataFile. The bytes of a
// partial last record are left out of the list, and the user is told so.
bool ReadSlotFile(CalcContext& c, Slot slot, DosFile& f) {
  OpenReadingBox(c.tk);
  FileKind kind = LoadDataFileSlot(c, slot, f);
  CloseWindow(c.tk);
  const int64_t partial = PartialRecordBytes(f, FileKind::DataFile);
  DosClose(f);
  if (kind == FileKind::DataFile && partial > 0) ShowPartialRecord(c.tk, " Input file", partial);
  if (kind == FileKind::DataBase) ShowFileReadError(c.tk, ReadErrorForm::DataBaseInput);
  if (kind == FileKind::Unrecognized) ShowFileReadError(c.tk, ReadErrorForm::UnrecognizedInput);
  return kind == FileKind::DataFile;
}

// Creates the slot's file holding its header alone; false when it could not be made.
bool CreateDataFile(CalcContext& c, Slot slot) {
  FileState& s = c.data.File(slot);
  return RetryOnError(c.tk, kDosErrors, kErrorRow, [&] {
           DosFile f;
           int rc = DosCreate(c.pf.dos, s.name, kDataFileRecordSize, f);
           if (rc != dos::kOk) return rc;
           uint8_t header[kDataFileRecordSize];
           MakeHeader(FileKind::DataFile, s.assignedVcc, header);
           rc = DosWrite(f, header, 1);
           const int closeRc = DosClose(f);
           return rc != dos::kOk ? rc : closeRc;
         }) == dos::kOk;
}

}  // namespace

// Opens and loads, or creates, the checked file of a slot; true when the slot is settled.
bool OpenInputSlot(CalcContext& c, Slot slot) {
  FileState& s = c.data.File(slot);
  if (s.list.head == nullptr) s.list = CreateEmptyList(FileKind::DataFile);
  if (!LockForWriting(c, s.name, kErrorRow)) return false;
  DosFile f;
  int rc = OpenForReading(c, s.name, f);
  if (rc == dos::kOk) {
    if (!ReadSlotFile(c, slot, f)) {
      DosUnlockFile(c.pf.dos, s.name);
      return false;
    }
    if (s.isEmpty) ShowInputEmpty(c.tk);
    ShowFileReadAndClosed(c.tk);
    return true;
  }
  if (rc != dos::kFileNotFound) return false;
  if (!IsDefaultYes(AskFileDoesNotExist(c.tk))) return false;
  AskAssignedVcc(c, slot);
  if (!CreateDataFile(c, slot)) return false;
  DosLockFile(c.pf.dos, s.name);
  ShowFileCreatedAndClosed(c.tk);
  s.isEmpty = true;
  return true;
}

// Reads record 0 and, for a DataFile, its records into the slot's list. A file shorter
// than one record has no header to recognise, and a file whose records cannot all be
// read would look empty (and be deleted at closing): both count as unrecognized.
FileKind LoadDataFileSlot(CalcContext& c, Slot slot, DosFile& f) {
  FileState& s = c.data.File(slot);
  uint8_t header[kDataFileRecordSize];
  if (DosRead(f, header, 1) != dos::kOk) return FileKind::Unrecognized;
  s.assignedVcc = Real6ToDouble(header + dfr::AssignedVcc);
  FileKind kind = RecogniseHeader(header);
  if (kind != FileKind::DataFile) return kind;
  ProgressBar bar{&c.tk, 13, 2, 0, DosFileSize(f) - 1};
  if (ReadList(f, s.list, DrawProgress, &bar) != dos::kOk) return FileKind::Unrecognized;
  if (!IsBlank(s.list)) s.isEmpty = false;
  return FileKind::DataFile;
}

}  // namespace vlt

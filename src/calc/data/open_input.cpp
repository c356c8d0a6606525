// Opening the file of one input slot once its name was checked: an existing
// DataFile is read into the slot's list (a DataBase or any other file is
// refused with a FILE READ ERROR box), a missing one is created with the
// ASSIGNED Vcc the user types, and the outcome is told in a short box. The
// file is closed again before this returns; nothing stays open.
#include "calc/data/open_input.h"

#include "calc/data/data_windows.h"
#include "calc/data/dos_errors.h"
#include "calc/data/file_notices.h"
#include "calc/data/progress_bar.h"
#include "platform/real6.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kErrorRow = 14;

// The box of a DataFile that holds no records.
void ShowInputEmpty(Toolkit& tk) {
  ShowFileNotice(tk, win::kInputEmpty, " Input file is empty;", " file is ready for input", 5);
}

// Opens the slot's file for reading, retrying while the user asks for it; the DOS code.
int OpenForReading(CalcContext& c, const std::string& name, DosFile& f) {
  for (;;) {
    int rc = DosOpenRead(c.pf.dos, name, kDataFileRecordSize, f);
    if (rc == dos::kOk || rc == dos::kFileNotFound) return rc;
    if (!ReportDosError(c.tk, rc, kErrorRow)) return rc;
  }
}

// Reads an opened file into the slot; true when it was a DataFile.
bool ReadSlotFile(CalcContext& c, int slot, DosFile& f) {
  OpenReadingBox(c.tk);
  FileKind kind = LoadDataFileSlot(c, slot, f);
  CloseWindow(c.tk);
  DosClose(f);
  if (kind == FileKind::DataBase) ShowFileReadError(c.tk, ReadErrorForm::DataBaseInput);
  if (kind == FileKind::Unrecognized) ShowFileReadError(c.tk, ReadErrorForm::UnrecognizedInput);
  return kind == FileKind::DataFile;
}

// Creates the slot's file holding its header alone; false when it could not be made.
bool CreateDataFile(CalcContext& c, int slot) {
  FileState& s = c.data.slot[slot];
  for (;;) {
    DosFile f;
    int rc = DosCreate(c.pf.dos, s.name, kDataFileRecordSize, f);
    if (rc == dos::kOk) {
      uint8_t header[kDataFileRecordSize];
      MakeHeader(FileKind::DataFile, s.assignedVcc, header);
      rc = DosWrite(f, header, 1);
      int closeRc = DosClose(f);
      if (rc == dos::kOk) rc = closeRc;
      if (rc == dos::kOk) return true;
    }
    if (!ReportDosError(c.tk, rc, kErrorRow)) return false;
  }
}

}  // namespace

// Opens and loads, or creates, the checked file of a slot; true when the slot is settled.
bool OpenInputSlot(CalcContext& c, int slot) {
  FileState& s = c.data.slot[slot];
  if (s.list.head == nullptr) s.list = CreateEmptyList(FileKind::DataFile);
  DosFile f;
  int rc = OpenForReading(c, s.name, f);
  if (rc == dos::kOk) {
    if (!ReadSlotFile(c, slot, f)) return false;
    if (s.isEmpty) ShowInputEmpty(c.tk);
    ShowFileReadAndClosed(c.tk);
    return true;
  }
  if (rc != dos::kFileNotFound) return false;
  AskFileDoesNotExist(c.tk);
  if (c.tk.answerKey != 'Y' && c.tk.answerKey != key::kEnter) return false;
  AskAssignedVcc(c, slot);
  if (!CreateDataFile(c, slot)) return false;
  ShowFileCreatedAndClosed(c.tk);
  s.isEmpty = true;
  return true;
}

// Reads record 0 and, for a DataFile, its records into the slot's list. A file shorter
// than one record has no header to recognise, and a file whose records cannot all be
// read would look empty (and be deleted at closing): both count as unrecognized.
FileKind LoadDataFileSlot(CalcContext& c, int slot, DosFile& f) {
  FileState& s = c.data.slot[slot];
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

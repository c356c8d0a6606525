// The closing summary: the fate of every file at exit (the I/O INFORMATION
// box) or of the DataFiles at re-initialization (written into the FILE
// CLOSINGS window the shell opened). A DataFile that never received data, and
// whose file is no more than a header (and a BlankRecord), is deleted from the
// disk here; one whose list still holds records is kept even when its last
// record is blank. Re-initialization also releases both
// DataFile lists; the DataBase stays loaded.
#include "calc/data/save_close.h"

#include <algorithm>
#include <vector>

#include "calc/data/data_windows.h"
#include "toolkit/cut_text.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kYellow = 14;
constexpr size_t kShownNameMax = 50;

struct SummaryLine {
  std::string text;
  bool yellow = false;
};

// True when the list is nothing but the BlankRecord.
bool OnlyBlankRecord(const RecordList& list) {
  return list.head == list.tail && IsBlank(list);
}

// True when every field of a DataFile record is blank or zero, links aside.
bool IsBlankRecordBytes(const uint8_t* rec) {
  for (int i = 0; i < dfr::NextLink; ++i) {
    const bool text = (i >= dfr::PartNumber && i < dfr::PartNumber + kPartNumberWidth) ||
                      (i >= dfr::Manufacturer && i < dfr::Manufacturer + kManufacturerWidth);
    if (rec[i] != 0 && !(text && rec[i] == ' ')) return false;
  }
  return true;
}

// True when the file on disk is exactly a header, or a header and a BlankRecord: only
// such a file holds nothing that deleting it would lose. A list that loaded as empty
// may still come from a file with more (records with item numbers of 0 or below, a
// partial record), which is kept.
bool HoldsNoData(Dos& d, const std::string& name) {
  DosFile f;
  if (DosOpenRead(d, name, 1, f) != dos::kOk) return false;
  const int64_t size = DosFileSize(f);
  uint8_t bytes[2 * kDataFileRecordSize];
  bool none = (size == kDataFileRecordSize || size == 2 * kDataFileRecordSize) &&
              DosRead(f, bytes, static_cast<int>(size)) == dos::kOk &&
              RecogniseHeader(bytes) == FileKind::DataFile &&
              (size == kDataFileRecordSize || IsBlankRecordBytes(bytes + kDataFileRecordSize));
  DosClose(f);
  return none;
}

// The two lines of one DataFile, its name in at most nameRoom characters; an empty,
// never saved file is deleted.
void AddSlotLines(Dos& d, FileState& s, int nameRoom, std::vector<SummaryLine>& out) {
  out.push_back({" " + CutFromLeft(s.name, nameRoom)});
  if (s.wasSaved) {
    out.push_back({"  -changed", true});
  } else if (s.isEmpty && OnlyBlankRecord(s.list) && HoldsNoData(d, s.name) &&
             DosDelete(d, s.name) == dos::kOk) {
    out.push_back({"  -deleted: no data given", true});
  } else {
    out.push_back({"  -unchanged"});
  }
}

// The DataFile lines (or " Program Aborted").
void AddDataFileLines(Dos& d, DataState& data, bool programAborted, int nameRoom,
                      std::vector<SummaryLine>& out) {
  if (programAborted) {
    out.push_back({" Program Aborted", true});
    return;
  }
  AddSlotLines(d, data.File(Slot::First), nameRoom, out);
  if (data.secondSlotUnused) return;
  out.push_back({""});
  AddSlotLines(d, data.File(Slot::Second), nameRoom, out);
}

// The DataBase lines of the exit form.
void AddDataBaseLines(const FileState& db, bool programAborted, std::vector<SummaryLine>& out) {
  if (db.name.empty()) return;
  out.push_back({""});
  out.push_back({" " + db.name.substr(0, kShownNameMax) + " (DataBase)"});
  if (db.wasSaved && !db.isEmpty) {
    out.push_back({"  -changed", true});
  } else if (db.wasSaved) {
    out.push_back({"  -changed,", true});
    out.push_back({"   file is empty", true});
  } else if (db.isEmpty && !programAborted) {
    out.push_back({"  -unchanged,"});
    out.push_back({"   file is empty", true});
  } else {
    out.push_back({"  -unchanged"});
  }
}

// Writes one line in its colour; the window's colour is kept.
void WriteSummaryLine(Toolkit& tk, const SummaryLine& line) {
  uint8_t windowAttr = TextAttr(tk);
  if (line.yellow) SetTextColour(tk, kYellow);
  Write(tk, line.text);
  SetTextAttr(tk, windowAttr);
}

// The I/O INFORMATION box of the exit: every line, then a pause.
void ShowExitSummary(Toolkit& tk, DataState& d, bool programAborted) {
  size_t w = 24;
  if (d.loadedFileCount >= 1) w = std::max(w, std::min(d.File(Slot::First).name.size(), kShownNameMax));
  if (d.loadedFileCount == 2) w = std::max(w, std::min(d.File(Slot::Second).name.size(), kShownNameMax));
  w = std::max(w, std::min(d.dataBase.name.size(), kShownNameMax) + 11);
  int height = d.loadedFileCount == 0 ? 8 : d.loadedFileCount == 1 ? 9 : 12;
  if (d.dataBase.name.empty()) height -= 2;
  std::vector<SummaryLine> lines;
  AddDataFileLines(tk.pf->dos, d, programAborted, static_cast<int>(kShownNameMax), lines);
  AddDataBaseLines(d.dataBase, programAborted, lines);
  HideCursor(tk);
  WindowSpec box = win::kClosingSummary;
  box.x = (76 - static_cast<int>(w)) / 2 + 2;
  box.width = static_cast<int>(w) + 4;
  box.height = height;
  OpenWindow(tk, box);
  // Each line starts on a line of its own; the last one ends without a line end, so a
  // box filled to its bottom row does not scroll.
  for (const SummaryLine& line : lines) {
    WriteLn(tk);
    WriteSummaryLine(tk, line);
  }
  Pause(*tk.pf, 1500);
  CloseWindow(tk);
}

// The lines of the re-initialization, into the FILE CLOSINGS window (a name too long
// for its row keeps its end); lists released.
void ShowReinitSummary(Toolkit& tk, DataState& data, bool programAborted) {
  std::vector<SummaryLine> lines;
  AddDataFileLines(tk.pf->dos, data, programAborted, RoomInRow(tk, 1), lines);
  for (const SummaryLine& line : lines) {
    WriteSummaryLine(tk, line);
    WriteLn(tk);
  }
  for (FileState& s : data.input) FreeList(s.list);
  WriteLn(tk);
  WriteLn(tk, " All memory holding all data released.");
  WriteLn(tk, " CHIP.BSE (DataBase) remains loaded");
  WriteLn(tk, " in memory.");
  data.File(Slot::First).wasSaved = false;
  data.File(Slot::Second).wasSaved = false;
}

}  // namespace

void ShowClosingSummary(Toolkit& tk, DataState& data, SummaryForm form, bool programAborted) {
  if (form == SummaryForm::Reinitialization) ShowReinitSummary(tk, data, programAborted);
  else ShowExitSummary(tk, data, programAborted);
}

}  // namespace vlt

// Saving a DataFile as a text file: the name is asked in the " Output File
// Prompt " under the " I/O INFORMATION " window, and the file is the record
// table of the report (head, one line per record, end) and nothing else. The
// DataFile itself is not changed. The name goes through the checks of every
// text file written (never a file of records), and the last name given stays
// in the report's name variable. A write that fails after the file was created
// is told and the old file of that name stays whole.
#include "calc/maintenance/text_export.h"

#include "calc/data/output_file.h"
#include "calc/common/record_table.h"
#include "calc/maintenance/maintenance_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/cut_text.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kDosErrorRow = 14;
// Esc on an empty line leaves; F1 has no help here and reads again with the other keys.
constexpr PromptKeys kExportNamePrompt{true, PromptEnd::Again, PromptEnd::Leave, PromptEnd::Again};

// "Aborted" in the cleared window for a moment, then the window closes.
void ShowAbortedAndClose(CalcContext& c) {
  Toolkit& tk = c.tk;
  HideCursor(tk);
  ClrScr(tk);
  WriteLn(tk);
  WriteLn(tk);
  WriteLn(tk);
  Write(tk, "              Aborted");
  Pause(c.pf, 750);
  CloseWindow(tk);
}

// The record table of the list into the created file, which is then closed; a DOS code.
int WriteTextTable(DosFile& f, const RecordList& list) {
  int code = WriteRecordTableHead(f);
  if (code == dos::kOk) code = WriteRecordLines(f, list);
  if (code == dos::kOk) code = WriteRecordTableEnd(f);
  const int closeCode = DosClose(f);
  return code != dos::kOk ? code : closeCode;
}

}  // namespace

// Asks for the output name and writes the slot's records as a text table.
void SaveDataFileAsText(CalcContext& c, Slot slot) {
  Toolkit& tk = c.tk;
  const FileState& s = c.data.File(slot);
  OpenWindow(tk, win::kTextExportInformation);
  std::string name;
  DosFile f;
  for (;;) {
    GotoXY(tk, 1, 2);
    WriteLn(tk, "  To abort, press <Enter>.  Enter");
    WriteLn(tk, "  the name of output text file for");
    Write(tk, "  " + s.displayName + ":");
    name = AskOutputFileName(c, kExportNamePrompt);
    if (name.empty()) return ShowAbortedAndClose(c);
    if (CreateOutputFile(c, name, f, kDosErrorRow) == dos::kOk) break;
  }
  c.proc.reportName = name;
  HideCursor(tk);
  ClrScr(tk);
  WriteAt(tk, 1, 2, "       writing to disk...");
  const int code = WriteTextTable(f, s.list);
  if (code != dos::kOk) {
    ReportOutputWriteError(c, code, kDosErrorRow);
    return ShowAbortedAndClose(c);
  }
  ClrScr(tk);
  GotoXY(tk, 1, 2);
  WriteLn(tk, " " + CutFromLeft(name, RoomInRow(tk, 1)));
  WriteLn(tk, "  -written to disk.");
  HitAnyKey(tk, 11);
}

}  // namespace vlt

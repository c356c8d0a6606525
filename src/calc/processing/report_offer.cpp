// The offer to save the results of a cycle in a report file: the save
// question and the name prompt in the " Output Text File " window, the
// creation of the report with the DOS error dialog and its retry, and the
// confirmation once the file is written. The report name (module state in
// ProcessingState) is kept whole, as checked, until the next report. A name
// that is a file the program holds open, or a file of records on disk, is
// refused, since the report would replace that file's records.
#include "calc/data/output_file.h"
#include "calc/common/record_table.h"
#include "calc/processing/processing_windows.h"
#include "calc/processing/results.h"
#include "toolkit/boxes.h"
#include "toolkit/cut_text.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

namespace vlt {

namespace {

constexpr int kDosErrorRow = 14;
// Every special key empties the name, and an empty name leaves.
constexpr PromptKeys kReportNamePrompt{true, PromptEnd::Leave, PromptEnd::Leave, PromptEnd::Leave};

// Reads the report name in the " Output File Prompt " box until it is accepted;
// Esc and the function keys give an empty name.
std::string ReadReportName(CalcContext& c) {
  Toolkit& tk = c.tk;
  ClrScr(tk);
  WriteAt(tk, 1, 2, " Enter name of output file in box below:");
  return AskOutputFileName(c, kReportNamePrompt);
}

// Shows "Aborted" in the " Output Text File " window for a moment.
void ShowAborted(CalcContext& c) {
  ClrScr(c.tk);
  WriteAt(c.tk, 22, 2, "Aborted");
  Pause(c.pf, 750);
}

}  // namespace

// The save question, the name prompt and the creation of the report.
bool OfferReport(CalcContext& c, DosFile& report) {
  Toolkit& tk = c.tk;
  Pause(c.pf, 50);
  OpenWindow(tk, win::kOutputTextFile);
  WriteLn(tk);
  Write(tk, " Save this data in text file?  [DEFAULT = N]: ");
  if (ReadAnswerKey(tk) != 'Y') return false;

  for (;;) {
    const std::string name = ReadReportName(c);
    if (name.empty()) {
      ShowAborted(c);
      return false;
    }
    if (CreateOutputFile(c, name, report, kDosErrorRow) != dos::kOk) continue;
    c.proc.reportName = name;
    ClrScr(tk);
    WriteLn(tk);
    Write(tk, " Writing to disk...");
    Pause(c.pf, 100);
    WriteRecordTableHead(report);
    return true;
  }
}

// Ends the record table, writes the totals, closes the report and confirms it on screen.
void FinishReport(CalcContext& c, DosFile& report) {
  Toolkit& tk = c.tk;
  int code = WriteRecordTableEnd(report);
  if (code == 0) code = WriteTotalsSection(report, c.proc);
  const int closeCode = DosClose(report);
  if (code == 0) code = closeCode;
  if (code != 0) {
    ReportOutputWriteError(c, code, kDosErrorRow);
    ShowAborted(c);
    return;
  }
  ClrScr(tk);
  GotoXY(tk, 1, 2);
  WriteLn(tk, " " + CutFromLeft(c.proc.reportName, RoomInRow(tk, 1)));
  Write(tk, "  -written to disk.");
  Pause(c.pf, 1000);
}

}  // namespace vlt

// The processing session of action 6: cycles of choosing DataFiles, adding
// up their records, showing the results and offering a report, until the
// user exits the selection. With one DataFile open there is one cycle and no
// selection. Files are processed in the order their numbers stand in the
// command; the walk over the command stops at its first blank or 0 and
// skips every other character but 1 and 2. When a report is wanted, the
// walk runs a second time (the write pass) and writes each selected slot's
// records, in the same order. Nothing here changes a record list.
#include "calc/processing/calculations.h"
#include "calc/processing/processing.h"
#include "calc/processing/processing_windows.h"
#include "calc/common/record_table.h"
#include "calc/processing/results.h"
#include "calc/processing/selection.h"

namespace vlt {

namespace {

struct SessionFlags {
  bool exit = false;        // leave the processing session
  bool singleFile = false;  // only slot 1 is open: one cycle, nothing asked
  bool cycleDone = false;
  bool writePass = false;   // the walk writes the report
  bool commonVcc = false;   // two files together with a common Assigned Vcc
};

// Runs the calculation or the write pass over the slots of the command, in its order.
void WalkSelection(CalcContext& c, const std::string& selection, const SessionFlags& s,
                   DosFile& report) {
  for (char ch : selection) {
    if (ch == ' ' || ch == '0') break;
    if (ch != '1' && ch != '2') continue;
    const int k = ch - '0';
    const FileState& slot = c.data.slot[k];
    if (s.writePass) {
      WriteRecordLines(report, slot.list);
    } else if (s.commonVcc) {
      AddFileSums(c.proc, k, slot.list, c.proc.commonVcc);
    } else {
      AddFileSums(c.proc, k, slot.list, slot.assignedVcc);
      ComputeSingleResults(c.proc, k, slot.assignedVcc);
      ShowResults(c, k);
    }
  }
}

// One cycle: choose, calculate, show, offer and write the report.
void RunCycle(CalcContext& c, SessionFlags& s) {
  std::string selection(kSelectionLength, ' ');
  ClearProcessingSums(c.proc);
  if (c.data.secondSlotUnused) {
    selection[0] = '1';
    s.singleFile = true;
  } else {
    if (!s.cycleDone) OpenWindow(c.tk, win::kInputSelection);
    ParseSelection(c, selection, s.commonVcc);
  }
  if (selection[0] == ' ' || selection[0] == '0') {
    s.cycleDone = s.exit = true;
    CloseWindow(c.tk);
  } else {
    s.cycleDone = false;
  }
  if (s.commonVcc) c.proc.commonVcc = AskCommonVcc(c);

  s.writePass = false;
  if (!s.exit) OpenWindow(c.tk, win::kResults);
  DosFile report;
  while (!s.cycleDone) {
    WalkSelection(c, selection, s, report);
    if (s.writePass) {
      s.cycleDone = true;
      break;
    }
    if (s.commonVcc) {
      ComputeCombinedResults(c.proc, c.proc.commonVcc);
      ShowResults(c, kCombinedResults);
    }
    if (OfferReport(c, report)) s.writePass = true;
    else s.cycleDone = true;
  }
  if (s.writePass) FinishReport(c, report);
  if (!s.exit) {
    CloseWindow(c.tk);  // " Output Text File "
    CloseWindow(c.tk);  // " Calculation Results "
  }
}

}  // namespace

// Runs the whole processing session.
void ProcessDataFiles(CalcContext& c) {
  SessionFlags s;
  c.proc.commonVcc = 0;
  do {
    RunCycle(c, s);
  } while (!s.exit && !s.singleFile);
}

}  // namespace vlt

// The offer to save the results of a cycle in a report file: the save
// question and the name prompt in the " Output Text File " window, the report
// written in one engine call (its creation retried through the DOS error
// dialog), and the confirmation once it is written. The report name (module
// state in ProcessingState) is kept whole, as checked, until the next report.
// A name that is a file the program holds open, or a file of records on disk,
// is refused, since the report would replace that file's records.
#include <optional>

#include "calc/common/text_file_retry.h"
#include "calc/data/dos_errors.h"
#include "calc/data/output_file.h"
#include "calc/engine/processing_cycle.h"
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
std::string ReadReportName(Toolkit& tk, const DataState& data, std::optional<Slot> roomFor) {
  ClrScr(tk);
  WriteAt(tk, 1, 2, " Enter name of output file in box below:");
  return AskOutputFileName(tk, data, kReportNamePrompt, roomFor);
}

// Shows "Aborted" in the " Output Text File " window for a moment.
void ShowAborted(Toolkit& tk) {
  ClrScr(tk);
  WriteAt(tk, 22, 2, "Aborted");
  Pause(*tk.pf, 750);
}

// " Writing to disk..." once the report is created.
void ShowWriting(Toolkit& tk) {
  ClrScr(tk);
  WriteLn(tk);
  Write(tk, " Writing to disk...");
  Pause(*tk.pf, 100);
}

// The checked name and "  -written to disk." for a moment.
void ShowWritten(Toolkit& tk, const std::string& name) {
  ClrScr(tk);
  GotoXY(tk, 1, 2);
  WriteLn(tk, " " + CutFromLeft(name, RoomInRow(tk, 1)));
  Write(tk, "  -written to disk.");
  Pause(*tk.pf, 1000);
}

}  // namespace

// The save question, the name prompt and the report of the slots written.
void OfferReport(Toolkit& tk, const DataState& data, ProcessingState& proc,
                 const std::vector<Slot>& slots, std::optional<Slot> roomFor) {
  Pause(*tk.pf, 50);
  OpenWindow(tk, win::kOutputTextFile);
  WriteLn(tk);
  Write(tk, " Save this data in text file?  [DEFAULT = N]: ");
  if (ReadAnswerKey(tk) != 'Y') return;

  std::optional<std::string> report;  // made once a name is given
  for (;;) {
    const std::string name = ReadReportName(tk, data, roomFor);
    if (name.empty()) return ShowAborted(tk);
    if (!report) report = ReportText(data, slots, proc);
    const TextFileOutcome outcome =
        WriteTextFileRetrying(tk, kDosErrors, kDosErrorRow, tk.pf->dos, name, *report, [&] {
          proc.reportName = name;
          ShowWriting(tk);
        });
    if (std::holds_alternative<NotCreated>(outcome)) continue;
    if (!std::holds_alternative<Written>(outcome)) {
      ReportOutputWriteError(tk, OutcomeCode(outcome), kDosErrorRow);
      return ShowAborted(tk);
    }
    return ShowWritten(tk, name);
  }
}

}  // namespace vlt
